// A software rasteriser fetches each number of a uniform anew for every few pixels, at the price of dozens of
// multiplications. So what the fragment shaders read is packed, and data/shaders/view.glsl unpacks it.
#pragma once

#include <glm/packing.hpp>

#include "engine/core/math.h"

namespace fw {

// Three numbers from 0 to 1, in ten bits each.
inline int PackUnits(const Vec3f& units) {
    const glm::ivec3 bits = glm::round(glm::clamp(units, 0.0f, 1.0f) * 1023.0f);
    return bits.x | bits.y << 10 | bits.z << 20;
}

// Linear light from 0 to 9.
inline int PackLight(const Vec3f& light) { return PackUnits(glm::sqrt(light) / 3.0f); }
inline int PackDirection(const Vec3f& direction) { return PackUnits(direction * 0.5f + 0.5f); }
inline int PackPair(double first, double second) { return static_cast<int>(glm::packHalf2x16(Vec2f{first, second})); }

}  // namespace fw
