#pragma once

#include <deque>
#include <optional>

#include "engine/render/camera.h"
#include "engine/render/frame/census.h"
#include "engine/render/frame/lamp_map.h"
#include "engine/render/frame/sprites.h"
#include "engine/render/gl/rehearsal.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/gl/sky_pass.h"
#include "engine/render/gl/surface_pass.h"

namespace fw {

// Views that make one picture together, the lowest first.
struct ViewStack {
    std::vector<View> views;
    std::optional<Color> background;  // the sky without one
    double world_ends_at = INFINITY;
    bool shows_precipitation = false;
};

// Draws the scene into whatever is bound.
class ScenePainter {
public:
    explicit ScenePainter(GlDevice& device) : device_(device), surfaces_(device), sky_(device) {}

    // First of all, whenever the scene may have changed.
    void SurveyScene() { census_.Take(); }
    // Works out the light, the shadows and the lamps around this camera, for all that is painted until the next call.
    // It binds a target of its own.
    void LightFor(const Camera& camera);
    void Paint(const ViewStack& stack);
    // On a transparent ground, in a light of its own.
    void PaintAlone(const Object& subject, const View& view);
    // Frees the code that was built for the materials drawn so far.
    void ForgetMaterials();

private:
    struct Sighting {
        DrawList list;
        Sprites sprites;
    };

    void DrawShadows(View camera_view, LayerMask shadow_only_mask);
    void Enter(const ViewStack& stack, std::size_t index, const Surroundings& around);

    GlDevice& device_;
    SurfacePass surfaces_;
    Rehearsal rehearsal_;
    SkyPass sky_;
    ViewUniforms uniforms_;
    Census census_;
    Lighting lighting_;
    LampMap lamps_;
    std::optional<ShadowMap> shadows_;
    DrawList single_list_;
    std::deque<Sighting> sightings_;  // one for each view of a stack, kept for their memory
};

}  // namespace fw
