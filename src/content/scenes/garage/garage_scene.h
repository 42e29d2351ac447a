#pragma once

namespace fw {

class Object;

// "Garage/hall", the reflections "VehicleComponents/showroom" and "showroom_hd", and "Tuning_Pics/...".
void RegisterGarageArt();

// The pause menu with its "Panel_Pause" below `hud`, and its garage: "SpawnGarage", "GarageCamera" and "GarageLight".
void AddGarage(Object& hud);

}  // namespace fw
