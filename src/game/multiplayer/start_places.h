#pragma once

#include "engine/core/math.h"

namespace fw {

struct RoadGraph;

// The players of a room start in a convoy. Place 0 is the city's start point, and each further one lies a rig's length
// further up the streets, clear of the junctions.
Pose StartPlace(const RoadGraph& roads, const Pose& city_start, int place);

}  // namespace fw
