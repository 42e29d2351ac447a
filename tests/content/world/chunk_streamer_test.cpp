/*
 * Jumps a camera between two distant cities and checks after a single frame that the paving at the
 * new place is there and the paving at the old one is gone.
 */
#include "content/content.h"
#include "content/world/plan/europe.h"
#include "engine/engine.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace fw {
namespace {

bool IsPavingShownAt(const Vec3& place) {
    return std::ranges::any_of(FindAll<MeshRenderer>(), [&](const MeshRenderer* renderer) {
        // The place is moved to the bottom of the bounds, so only its position on the map decides.
        const Bounds& bounds = renderer->WorldBounds();
        return renderer->Owner().name == "paving" && bounds.Contains(AtHeight(OnMap(place), bounds.min.y));
    });
}

TEST(ChunkStreamer, ShowsTheRoadInTheFrameOfAJumpAndDropsWhatWasLeft) {
    Engine engine;
    RegisterContent();
    StartDrawing({});
    FindService<Renderer>()->suspended = true;
    The<Scenes>().Load("Harta_05");
    engine.RunFrame();
    Object& camera = NewObject("camera");
    camera.Add<Camera>().far_clip = 300;

    const Vec3 copenhagen = TheEurope().cities[8].start.position;
    const Vec3 stockholm = TheEurope().cities[16].start.position;
    // Coming back to the first city shows that ground once dropped is built again.
    for (const Vec3& place : {copenhagen, stockholm, copenhagen}) {
        camera.SetPosition(place);
        // One frame is all the streamer gets, so work put off to a later frame fails here.
        engine.RunFrame();
        EXPECT_EQ(IsPavingShownAt(copenhagen), place == copenhagen);
        EXPECT_EQ(IsPavingShownAt(stockholm), place == stockholm);
    }
}

}  // namespace
}  // namespace fw
