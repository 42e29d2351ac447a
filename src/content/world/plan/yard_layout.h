// A company's yard in its plot's frame: x is metres from the street's centre line, z metres past the plot's middle.
// Trucks turn in at the near gate, pass the warehouse point, go round the warehouse and leave through the bay.
#pragma once

namespace fw::yard_layout {

inline constexpr double kHalfLength = 50;
inline constexpr double kDepth = 134;
inline constexpr double kGateRadius = 17;
inline constexpr double kLoopRadius = 20;

inline constexpr double kWayInZ = -30;
inline constexpr double kWayOutZ = 30;
inline constexpr double kLoopStartX = 104;

inline constexpr double kWarehousePointX = 50;
inline constexpr double kBayX = 56;
inline constexpr double kWarehouseX = 72;
inline constexpr double kWarehouseZ = -8;

inline constexpr double kTrailerZ = 38;
inline constexpr double kKingPinX = 78;
inline constexpr double kPullInStartX = 84;
inline constexpr double kPullInStraightX = 60;  // from here on the truck is in line with the trailer
inline constexpr double kPullInEndX = 46;

}  // namespace fw::yard_layout
