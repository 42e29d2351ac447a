#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"

namespace fw {

// What the renderers of meshes have in common.
struct Appearance {
    // One for each section of the mesh; the last serves for any further ones. Without any, nothing is drawn.
    std::vector<std::shared_ptr<Material>> materials;
    bool casts_shadows = true;  // blended materials never do
    bool receives_shadows = true;

    // The first material.
    const std::shared_ptr<Material>& SharedMaterial() const { return materials.at(0); }
    void SetMaterial(std::shared_ptr<Material> material);
    // The first material, replaced by a copy if anyone else holds it: for changing this renderer alone.
    Material& OwnMaterial();
};

}  // namespace fw
