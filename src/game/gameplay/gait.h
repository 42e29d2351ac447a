#pragma once

namespace fw {

// Metres that a person covers with a step of each foot, at a speed in m/s.
constexpr double StrideLength(double speed) { return 0.7 + 0.5 * speed; }

}  // namespace fw
