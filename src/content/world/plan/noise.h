#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace fw {

// The same generator for the same cell of a grid, whichever thread asks and in whatever order.
inline Random RandomAt(const Vec2i& cell, std::uint64_t seed) {
    const auto x = static_cast<std::uint32_t>(cell.x);
    const auto y = static_cast<std::uint32_t>(cell.y);
    return Random(Random(std::uint64_t{x} << 32 | y).Bits() + seed);
}

// Rolls smoothly between -1 and 1, with about `wavelength` metres from one hump to the next hollow.
inline double Noise(const Vec2& at, double wavelength, std::uint64_t seed) {
    const Vec2 scaled = at / wavelength;
    const Vec2 corner = glm::floor(scaled);
    const auto value = [&](int x, int y) { return RandomAt(Vec2i(corner) + Vec2i{x, y}, seed).Real(-1, 1); };
    const double east = SmoothStep(0, 1, scaled.x - corner.x);
    const double north = SmoothStep(0, 1, scaled.y - corner.y);
    return Lerp(Lerp(value(0, 0), value(1, 0), east), Lerp(value(0, 1), value(1, 1), east), north);
}

}  // namespace fw
