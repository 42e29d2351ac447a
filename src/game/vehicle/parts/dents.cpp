/*
 * Dents body panels by moving the vertices near a hit, and scuffs their colour and gloss. AddPanel
 * keeps the mesh a panel has at that moment as the undamaged one, so it must come before any dent;
 * Press measures against that mesh, and Repair puts it back.
 */
#include "game/vehicle/parts/dents.h"

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace fw {
namespace {

constexpr double kHardness = 0.6;
constexpr double kSoftDepthPerSpeed = 0.04;  // metres for each m/s, of a panel without any hardness
constexpr double kLeastDepth = 0.01;
constexpr double kDeepestScuff = 0.55;  // the share of colour and gloss that the deepest dent takes

void Scuff(Vertex& vertex, const Vertex& undamaged, double depth) {
    // The root makes shallow dents show: a quarter of the deepest keeps 1 - 0.55 * 0.5 = 0.725.
    // Starting from the undamaged values keeps repeated hits from darkening twice.
    const double kept = 1 - kDeepestScuff * std::sqrt(depth / Dents::kDeepest);
    vertex.color = Pack(Unpack(undamaged.color).Shaded(kept));
    vertex.finish.gloss = static_cast<std::uint8_t>(undamaged.finish.gloss * kept);
}

}  // namespace

void Dents::AddPanel(MeshRenderer& panel) { panels_.push_back({panel, panel.mesh}); }

void Dents::Press(const Vec3& point, const Vec3& inward, double speed) {
    // Comes to 0.016 m for each m/s, so hits below 0.625 m/s leave no mark.
    const double depth = std::min(speed * kSoftDepthPerSpeed * (1 - kHardness), kDeepest);
    if (depth < kLeastDepth) return;
    // Centring on a vertex gives at least that one the full push, even where the mesh is coarse.
    const Vec3 centre = NearestVertex(point);
    for (Panel& panel : panels_) Dent(panel, centre, inward * depth);
}

void Dents::Repair() {
    for (Panel& panel : panels_) panel.renderer->mesh = panel.undamaged;
}

Vec3 Dents::NearestVertex(const Vec3& point) const {
    Vec3 nearest = point;
    double least = INFINITY;
    for (const Panel& panel : panels_) {
        const Object& object = panel.renderer->Owner();
        const Vec3 local = object.InverseTransformPoint(point);
        for (const Vertex& vertex : panel.undamaged->Data().vertices) {
            const double distance = glm::distance(Vec3(vertex.position), local);
            if (distance >= least) continue;
            least = distance;
            nearest = object.TransformPoint(vertex.position);
        }
    }
    return nearest;
}

void Dents::Dent(Panel& panel, const Vec3& centre, const Vec3& push) {
    const Object& object = panel.renderer->Owner();
    const Vec3 local_centre = object.InverseTransformPoint(centre);
    const Vec3 local_push = object.InverseTransformDirection(push);
    const std::vector<Vertex>& undamaged = panel.undamaged->Data().vertices;
    std::shared_ptr<Mesh>& mesh = panel.renderer->mesh;

    for (std::size_t i = 0; i < undamaged.size(); ++i) {
        const Vec3 rest = undamaged[i].position;
        const double share = SmoothStep(kRadius, 0, glm::distance(rest, local_centre));
        if (share == 0) continue;
        // Panels share the undamaged mesh until a first vertex is touched, and then get their own
        // copy. Writing without it would spoil what Repair restores.
        if (mesh == panel.undamaged) mesh = std::make_shared<Mesh>(mesh->Data());
        Vertex& vertex = mesh->Edit().vertices[i];
        // Pushes add up over hits, but the distance from the undamaged place stays within
        // `kDeepest`.
        const Vec3 dented = MoveTowards(rest, Vec3(vertex.position) + local_push * share, kDeepest);
        vertex.position = dented;
        Scuff(vertex, undamaged[i], glm::distance(rest, dented));
    }
}

}  // namespace fw
