#pragma once

namespace fw {

// "Trucks/truck0" to "Trucks/truck39" with their skins, and the wheels, flags and materials of all vehicles.
void RegisterTrucks();

}  // namespace fw
