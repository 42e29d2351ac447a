#pragma once

#include <optional>

#include "engine/render/appearance.h"
#include "engine/render/listed.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace fw {

// Draws a mesh where its object stands, on its object's layer. A camera culls it by its nearest point.
class MeshRenderer : public Listed<MeshRenderer>, public Appearance {
public:
    // The distances between which a LodGroup has it drawn.
    struct DetailRange {
        Handle<Object> measured_from;
        double from = 0;
        double to = INFINITY;
    };

    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> shape, std::shared_ptr<Material> material);
    MeshRenderer(std::shared_ptr<Mesh> shape, std::vector<std::shared_ptr<Material>> section_materials);

    std::shared_ptr<Mesh> mesh;
    // Multiplies the materials' colour. Unlike a material of its own, it costs no draw call.
    Color tint;
    DetailRange detail_range;
    // Makes it a coarse stand-in, which is left out wherever the camera draws that layer.
    std::optional<int> stands_in_for_layer;

    // Empty without a mesh.
    const Bounds& WorldBounds() const;

private:
    void OnCreate() override { WatchMoves(); }
    void OnMoved() override { moved_ = true; }

    mutable bool moved_ = true;
    mutable Bounds local_bounds_;
    mutable Bounds world_bounds_;
};

// The box along the axes that holds a transformed one.
Bounds Transformed(const Bounds& bounds, const Mat4& matrix);
// The enabled renderers of a tree that would show if its root were active.
std::vector<MeshRenderer*> ShownRenderers(const Object& root);
// Around all of those, in the world.
Bounds ShownBounds(const Object& root);

}  // namespace fw
