#pragma once

namespace fw {

// What a camera draws, how far it draws it, and what collides with what.
enum Layer : int {
    kLayerDefault = 0,  // drawn as far as the camera sees
    kLayerZones = 2,    // the road's trigger zones; rays pass through them
    kLayerWater = 4,
    kLayerInterface = 5,
    kLayerExterior = 8,    // the visible outside of trucks and trailers
    kLayerRig = 9,         // the solid colliders of the driven truck and its trailers
    kLayerRigSensor = 10,  // the one collider with which each of them meets zones
    kLayerTraffic = 11,
    kLayerWalker = 12,       // the driver on foot
    kLayerPedestrians = 13,  // seen by zones, casts and one another; nothing collides with them
    kLayerBuildings = 14,
    kLayerStreetObjects = 15,
    kLayerVegetation = 16,
    kLayerRoads = 17,    // and the terrain
    kLayerHorizon = 18,  // coarse ground, skylines and tree lines, drawn by the sky camera
    kLayerCab = 19,
    kLayerMap = 20,  // the flat map, seen only by the two map cameras
    kLayerGarage = 21,
    kLayerMirrorsOnly = 22,  // the outside of the driven truck while the camera sits in its cab
    kLayerRemote = 23,       // other players' rigs, and traffic that costs nothing to touch
    kLayerMapOverview =
        25,  // what the flat map adds on the pause screen: names, and roads wide enough to see from afar
    kLayerNearDetail = 26,
    kLayerStreetDetail = 27,
};

}  // namespace fw
