#pragma once

#include <memory>

namespace fw {

struct Material;

// Their textures are grey grain: the colour is on the vertices.
struct GroundMaterials {
    std::shared_ptr<Material> paving;
    std::shared_ptr<Material> grass;
    std::shared_ptr<Material> crops;  // rows run along the texture's v
    std::shared_ptr<Material> water;
    std::shared_ptr<Material> horizon;
};

GroundMaterials LoadGroundMaterials();

}  // namespace fw
