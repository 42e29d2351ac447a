#pragma once

namespace fw {

inline constexpr int kLiveryCount = 18;  // the first is the one that the owner's colour dyes

// Where a livery's picture lies on a cab. From left to right it runs from the middle of the front round to the back
// of either side; from the top down it passes these lines.
namespace livery {
inline constexpr double kRoofV = 0.04, kHeaderV = 0.28, kBeltV = 0.48;
inline constexpr double kCornerU = 0.33;
}  // namespace livery

// "Skins/truckN/paintM".
void RegisterLiveries(int truck_id);

}  // namespace fw
