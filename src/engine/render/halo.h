#pragma once

#include "engine/core/color.h"
#include "engine/render/listed.h"

namespace fw {

// The soft flare around a lamp: it faces the camera, and is fainter by day. All of them take one draw call.
class Halo : public Listed<Halo> {
public:
    explicit Halo(Color halo_color = kWhite, double halo_size = 1) : color(halo_color), size(halo_size) {}

    Color color;                 // alpha is its strength
    double size;                 // metres across, whatever its object's scale
    bool directional = false;    // seen only from where its object's +z points
    bool by_night_only = false;  // comes on at dusk and goes off at dawn, by itself
};

}  // namespace fw
