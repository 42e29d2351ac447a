// The art that every vehicle draws on.
#pragma once

namespace fw {

inline constexpr int kWheelSetCount = 8;

// "Wheels/wheel_f_N" and "Wheels/wheel_r_N": left wheels, with their face towards -x. "Wheels/wheel_trailer" has a
// face on both sides.
void RegisterWheels();
// "VehicleMaterials/...". "chassis_ext" suits anything that vertex colours and finishes describe.
void RegisterVehicleMaterials();
void RegisterFlags();

}  // namespace fw
