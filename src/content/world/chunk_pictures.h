#pragma once

#include "content/world/chunk.h"
#include "content/world/ground_materials.h"

namespace fw {

Object& AddOnLayer(Object& parent, std::string name, int layer);

// Turns the meshes of chunks into renderers, under an object at the chunk's origin. It leaves those meshes empty.
class ChunkPictures {
public:
    ChunkPictures();

    // What the main camera alone sees, and so is only wanted near it.
    void AddNear(Object& object, Chunk& chunk) const;
    // The water, the skyline and the horizon.
    void AddFar(Object& object, Chunk& chunk) const;

    // Throws away what AddNear would show, and tells where in the world it lay.
    static Bounds DropNear(Chunk& chunk);

private:
    GroundMaterials ground_;
    std::shared_ptr<Material> scenery_;
};

}  // namespace fw
