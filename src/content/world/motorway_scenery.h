#pragma once

#include "content/world/chunk.h"
#include "content/world/plan/road.h"

namespace fw {

inline constexpr double kRailSetback = 1.5;  // from the asphalt

// A stretch of motorway with its rails, bridges, lamps, signs and everything that stands along it.
void BuildMotorway(Chunk& chunk, const Road& road, const Span& stretch);
// The part of a stretch that is carried on bridges.
void BuildBridges(Chunk& chunk, const Road& road, const Span& stretch);
void BuildOverpass(Chunk& chunk, const Road& road, double along);
void SignMotorway(Chunk& chunk, const Road& road, const Span& stretch);

}  // namespace fw
