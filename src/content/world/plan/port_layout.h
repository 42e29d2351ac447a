// A ferry port in the frame of its road's end: z runs on to the quay.
#pragma once

namespace fw::port_layout {

inline constexpr double kCheckInZ = 70;
inline constexpr double kLoopStartZ = 100;
inline constexpr double kQuayZ = 130;
inline constexpr double kLoopRadius = 17;
inline constexpr double kLandingZ = 62;
inline constexpr double kLeftX = -46;
inline constexpr double kRightX = 34;

}  // namespace fw::port_layout
