#pragma once

#include <span>

#include "engine/render/appearance.h"
#include "engine/render/listed.h"
#include "engine/render/mesh.h"

namespace fw {

// One copy of a repeated thing, in the space of the renderer's object.
struct MeshInstance {
    Pose pose;
    Vec3 scale{1, 1, 1};
    Color tint;  // multiplies the materials' colour
};

// Draws any number of copies of a mesh that stand still (trees, lamp posts, rails), each culled by itself and all in
// one call. One renderer may hold a whole region's.
class InstancedRenderer : public Listed<InstancedRenderer>, public Appearance {
public:
    struct Level {
        std::shared_ptr<Mesh> mesh;
        double up_to = INFINITY;  // metres from the camera, times the detail bias
    };
    // An instance as it stands in the world.
    struct Placed {
        Vec3 position;
        glm::mat3 axes;
        Color32 tint;
        float radius = 0;
        Vec3 center;
    };
    struct Cell {
        Bounds bounds;
        std::vector<Placed> instances;
    };

    InstancedRenderer() = default;
    InstancedRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                      std::vector<MeshInstance> instances = {});

    // From the finest to the coarsest. Beyond the last nothing is drawn.
    std::vector<Level> levels;

    void Add(const MeshInstance& instance);
    std::span<const MeshInstance> Instances() const { return instances_; }
    // The instances, grouped by where they stand.
    std::span<const Cell> Cells() const;

private:
    void OnCreate() override { WatchMoves(); }
    void OnMoved() override { cells_.clear(); }

    std::vector<MeshInstance> instances_;
    mutable std::vector<Cell> cells_;
};

}  // namespace fw
