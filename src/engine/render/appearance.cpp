/*
 * Sets a renderer's first material, or makes one that it shares with nobody.
 */
#include "engine/render/appearance.h"

namespace fw {

void Appearance::SetMaterial(std::shared_ptr<Material> material) {
    if (materials.empty()) materials.emplace_back();
    materials.front() = std::move(material);
}

Material& Appearance::OwnMaterial() {
    if (materials.empty() || !materials.front()) SetMaterial(MakeMaterial());
    // A count of 1 means that this list is the sole holder.
    if (materials.front().use_count() > 1) SetMaterial(MakeMaterial(*materials.front()));
    return *materials.front();
}

}  // namespace fw
