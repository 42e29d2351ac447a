#include "game/layer_matrix.h"

#include "engine/physics/physics.h"
#include "game/layers.h"

namespace fw {

void SetUpLayerMatrix() {
    // A rig meets zones with its sensor alone, or it would be fined once for each of its colliders.
    SetLayersMeet(kLayerZones, kAllLayers, false);
    SetLayersMeet(kLayerRigSensor, kAllLayers, false);
    SetLayersMeet(kLayerZones, LayerBit(kLayerRigSensor) | LayerBit(kLayerTraffic) | LayerBit(kLayerWalker), true);
    SetLayersMeet(kLayerRigSensor, LayerBit(kLayerTraffic), true);
    SetLayersMeet(kLayerPedestrians, kAllLayers, false);
    SetLayersMeet(kLayerPedestrians, LayerBit(kLayerPedestrians) | LayerBit(kLayerZones), true);
}

}  // namespace fw
