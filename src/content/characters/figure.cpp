/*
 * Bends a shared body into a mesh of each figure's own. Strike merely records a stance and the
 * late frame does the bending, so several strikes in one frame cost a single bend.
 */
#include "content/characters/figure.h"

#include "content/characters/body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/art.h"

namespace fw {
namespace {

constexpr double kMovesWithin = 110;  // metres of the camera

MeshData Bent(const Body& body, const Stance& stance) {
    MeshData posed = body.mesh;
    body.Bend(stance, posed);
    return posed;
}

}  // namespace

// The mesh is built from body_, since the parameter has been moved from by then; body_ must stay
// declared before mesh_.
Figure::Figure(std::shared_ptr<const Body> body, const Stance& stance)
    : body_(std::move(body)), mesh_(std::make_shared<Mesh>(Bent(*body_, stance))), stance_(stance) {}

void Figure::Strike(const Stance& stance) {
    stale_ |= stance != stance_;
    stance_ = stance;
}

void Figure::OnLateFrame() {
    if (!stale_ || !IsDrawing()) return;
    const Camera* camera = Camera::Main();
    // stale_ stays set, so a distant figure catches up with its latest stance when the camera
    // comes near.
    if (camera && glm::distance(camera->Owner().Position(), Owner().Position()) > kMovesWithin) return;
    body_->Bend(stance_, mesh_->Edit());
    stale_ = false;
}

Figure& AddFigure(Object& object, const std::string& outfit, const Stance& stance) {
    Art& art = The<Art>();
    const auto build = [&] { return std::make_shared<Body>(BuildBody(LoadOutfit(outfit))); };
    auto& figure = object.Add<Figure>(art.Shared("body " + outfit, build), stance);
    object.Add<MeshRenderer>(figure.mesh_, art.Shared("people", [] { return MakeMaterial(); }));
    return figure;
}

void AppendStillFigure(MeshBuilder& mesh, const std::string& outfit, const Stance& stance) {
    mesh.Append(Bent(BuildBody(LoadOutfit(outfit)), stance));
}

}  // namespace fw
