#pragma once

#include "engine/core/color.h"
#include "engine/render/listed.h"

namespace fw {

// The wide, flat beam of a pair of headlights, along its object's +z.
class Projector : public Listed<Projector> {
public:
    Color color = Color::Hex(0xfff2d8);
    double intensity = 1;
    double far_clip = 15;       // the reach of its bright core; a spill carries on beyond
    double field_of_view = 70;  // from left to right
};

}  // namespace fw
