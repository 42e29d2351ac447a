#pragma once

namespace fw {

class Object;

// The pause menu with its "Panel_Pause" below `hud`, and its garage: "SpawnGarage", "GarageCamera" and "GarageLight".
void AddGarage(Object& hud);

}  // namespace fw
