/*
 * Moves the exterior mesh, and the human mesh if it is set, to one layer.
 */
#include "game/cameras/vehicle_cameras.h"

namespace fw {

void VehicleCameras::SetExteriorLayer(int layer) {
    exteriorMesh->SetLayerRecursively(layer);
    if (human_mesh) human_mesh->SetLayerRecursively(layer);
}

}  // namespace fw
