/*
 * Matches a material to its traction by address, so an equal copy of a surface counts as none of
 * the four.
 */
#include "game/vehicle/physics/physic_materials.h"

#include "game/surfaces.h"

namespace fw {

const Traction* PhysicMaterials::On(const SurfaceMaterial* material) const {
    if (!material || material == &kTrackSurface) return &track;
    if (material == &kGrassSurface) return &grass;
    if (material == &kSandSurface) return &sand;
    if (material == &kOffRoadSurface) return &offRoad;
    return nullptr;
}

}  // namespace fw
