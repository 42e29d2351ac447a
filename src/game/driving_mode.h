#pragma once

namespace fw {

// How the player steers, as stored in the profile. RealMode tilts, with a clutch, an H shifter and an engine that
// stalls.
enum class DrivingMode { Tilt, SteerButtons, OnScreenWheel, RealMode };

}  // namespace fw
