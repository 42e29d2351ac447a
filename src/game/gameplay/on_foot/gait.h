#pragma once

#include "engine/core/math.h"

namespace fw {

// Metres that a person covers with a step of each foot, at a speed in m/s.
constexpr double StrideLength(double speed) { return 0.7 + 0.5 * speed; }

// What a walker's legs are doing. It sets the pace, and the figure is posed from it, so that the feet never slide.
struct Gait {
    static constexpr double kRunSpeed = 4.2, kCrouchSpeed = 0.9;  // m/s

    double Forward = 0;  // share of the top speed
    double Turn = 0;     // radians still to turn, to the right
    bool Crouch = false;
    bool OnGround = true;
    double Jump = 0;     // m/s upwards, while in the air
    double JumpLeg = 0;  // from -1 to 1: which leg led at take-off
    double phase = 0;    // of the stride, 0 to 1

    // Upright and on its feet.
    bool IsGrounded() const { return OnGround && !Crouch; }
    double Speed() const { return std::max(Forward, 0.0) * (Crouch ? kCrouchSpeed : kRunSpeed); }
    void Advance(double seconds) { phase = Repeat(phase + Speed() * seconds / StrideLength(Speed()), 1); }
};

}  // namespace fw
