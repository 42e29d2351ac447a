/*
 * Finds the box a renderer fills in the world, and gathers the renderers that show in a tree of
 * objects. WorldBounds() keeps its result until the object moves or the mesh's own box changes.
 * ShownBounds() joins the boxes of a whole tree.
 */
#include "engine/render/mesh_renderer.h"

namespace fw {
namespace {

void CollectShown(const Object& object, std::vector<MeshRenderer*>& shown) {
    for (const auto& component : object.Components()) {
        auto* renderer = dynamic_cast<MeshRenderer*>(component.get());
        if (renderer && renderer->IsEnabled()) shown.push_back(renderer);
    }
    // The root's own state is not asked, but an inactive child hides everything below it.
    for (const Object* child : object.Children())
        if (child->IsActive()) CollectShown(*child, shown);
}

}  // namespace

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> shape, std::shared_ptr<Material> material) : mesh(std::move(shape)) {
    SetMaterial(std::move(material));
}

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> shape, std::vector<std::shared_ptr<Material>> section_materials)
    : mesh(std::move(shape)) {
    materials = std::move(section_materials);
}

const Bounds& MeshRenderer::WorldBounds() const {
    const Bounds local = mesh ? mesh->LocalBounds() : Bounds{};
    // The mesh can be swapped or edited without word to the renderer, so its box is compared at
    // each call.
    if (moved_ || local.min != local_bounds_.min || local.max != local_bounds_.max) {
        local_bounds_ = local;
        world_bounds_ = Transformed(local, Owner().WorldMatrix());
        moved_ = !IsLive();  // one that has never been live hears of no moves
    }
    return world_bounds_;
}

Bounds Transformed(const Bounds& bounds, const Mat4& matrix) {
    if (bounds.IsEmpty()) return {};
    const Vec3 center = matrix * glm::dvec4(bounds.Center(), 1);
    const Vec3 half = bounds.Size() / 2;
    Vec3 reach{};
    // Adds up how far each half side reaches along the world's axes: halves (1, 2, 0) turned a
    // quarter about z reach (2, 1, 0).
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
    return {center - reach, center + reach};
}

std::vector<MeshRenderer*> ShownRenderers(const Object& root) {
    std::vector<MeshRenderer*> shown;
    CollectShown(root, shown);
    return shown;
}

Bounds ShownBounds(const Object& root) {
    Bounds all;
    for (const MeshRenderer* renderer : ShownRenderers(root)) all.Include(renderer->WorldBounds());
    return all;
}

}  // namespace fw
