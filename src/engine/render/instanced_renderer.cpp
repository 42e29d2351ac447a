/*
 * Places each copy of a mesh in the world and groups the copies by squares of the map. Cells()
 * does this when first asked and keeps the result. Add() and a move of the object throw it away,
 * and the next call places all of them again.
 */
#include "engine/render/instanced_renderer.h"

#include <map>

#include "engine/scene/object.h"

namespace fw {
namespace {

constexpr double kCellSize = 128;

InstancedRenderer::Placed Place(const MeshInstance& instance, const Object& owner, const Bounds& mesh_bounds) {
    const Vec3 scale = owner.WorldScale() * instance.scale;
    glm::dmat3 axes = glm::mat3_cast(owner.Rotation() * instance.pose.rotation);
    // Scaling the columns applies the scale before the rotation, along the mesh's own axes.
    for (int axis = 0; axis < 3; ++axis) axes[axis] *= scale[axis];
    const Vec3 position = owner.TransformPoint(instance.pose.position);
    // The radius is half the scaled box's diagonal: 2 by 2 by 1 gives 1.5. It is measured from
    // center, not from position.
    return {.position = position,
            .axes = axes,
            .tint = Pack(instance.tint),
            .radius = static_cast<float>(glm::length(mesh_bounds.Size() * scale) / 2),
            .center = position + axes * mesh_bounds.Center()};
}

}  // namespace

InstancedRenderer::InstancedRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                                     std::vector<MeshInstance> instances)
    : levels{{std::move(mesh)}}, instances_(std::move(instances)) {
    SetMaterial(std::move(material));
}

void InstancedRenderer::Add(const MeshInstance& instance) {
    instances_.push_back(instance);
    // Spans that Cells() gave out earlier are no longer valid after this.
    cells_.clear();
}

std::span<const InstancedRenderer::Cell> InstancedRenderer::Cells() const {
    if (!cells_.empty() || levels.empty() || levels.front().mesh->LocalBounds().IsEmpty()) return cells_;
    std::map<std::pair<double, double>, Cell> by_square;
    for (const MeshInstance& instance : instances_) {
        const Placed placed = Place(instance, Owner(), levels.front().mesh->LocalBounds());
        // Rounds down and not towards zero, so x = -1 falls in square -1, apart from x = 1 in
        // square 0.
        const Vec2 square = glm::floor(OnMap(placed.center) / kCellSize);
        Cell& cell = by_square[{square.x, square.y}];
        cell.bounds.Include(placed.center - Vec3(placed.radius));
        cell.bounds.Include(placed.center + Vec3(placed.radius));
        cell.instances.push_back(placed);
    }
    for (auto& [square, cell] : by_square) cells_.push_back(std::move(cell));
    return cells_;
}

}  // namespace fw
