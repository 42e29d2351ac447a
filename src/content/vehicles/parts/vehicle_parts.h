// The art that every vehicle draws on.
#pragma once

#include <memory>
#include <string>

namespace fw {

class Texture;

inline constexpr int kWheelSetCount = 8;
inline constexpr int kLiveryCount = 18;  // the first is plain

// "Wheels/wheel_f_N", "Wheels/wheel_r_N" and "Wheels/wheel_trailer": left wheels, with their face towards -x.
void RegisterWheels();
// "VehicleMaterials/...". "chassis_ext" suits anything that vertex colours and finishes describe.
void RegisterVehicleMaterials();
void RegisterFlags();
// "Skins/truckN/paintM".
void RegisterLiveries(int truck_id);

// Where a livery's picture lies on a cab. From left to right it runs from the middle of the front round to the back
// of either side; from the top down it passes these lines.
namespace livery {
inline constexpr double kRoofV = 0.04, kHeaderV = 0.28, kBeltV = 0.48;
inline constexpr double kCornerU = 0.33;
}  // namespace livery

}  // namespace fw
