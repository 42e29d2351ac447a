#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace fw {

// How a surface answers light. It rides on the vertices, so that chrome, rubber and lamps can share one draw call.
struct Finish {
    std::uint8_t metal = 0;
    std::uint8_t gloss = 40;
    std::uint8_t glow = 0;    // shines in its own colour, times the material's emission
    std::uint8_t tint = 255;  // how far the material's colour dyes it
};

struct Vertex {
    Vec3f position;
    Vec3f normal;
    Vec2f uv;  // (0, 0) is an image's top left corner
    Color32 color;
    Finish finish;
};

// Triangles, clockwise seen from the front: cross(b - a, c - a) points out of the surface. Plain data, which any
// thread may build.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    // Where the indices of the second material, the third and so on begin. Empty for one material.
    std::vector<std::uint32_t> section_starts;
};

}  // namespace fw
