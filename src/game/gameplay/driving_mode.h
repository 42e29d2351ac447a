#pragma once

namespace fw {

// How the player steers, as it is stored.
enum DrivingMode : int {
    kTilt,
    kSteerButtons,
    kOnScreenWheel,
    kRealMode,  // tilt, with a clutch, an H-pattern lever and an engine that can stall
    kDrivingModeCount,
};

}  // namespace fw
