// The land, in tiles of a gently warped grid: fields, woods, farms and water near the roads, and coarse ground beyond.
#pragma once

#include "content/world/chunk.h"
#include "content/world/plan/europe.h"

namespace fw {

inline constexpr double kLandTileSize = 240;
inline constexpr double kHorizonTileSize = 1920;

// Where a point of the land's grid lies on the map. It is never more than kMostWarp off.
Vec2 Warped(const Vec2& on_grid);
inline constexpr double kMostWarp = 170;

void BuildLandTile(Chunks& chunks, const Europe& europe, const Vec2i& tile);
// Whether a truck can drive on the tile past the verge: only near a city can it.
bool HasSolidGround(const Europe& europe, const Vec2i& tile);
void BuildHorizonTile(Chunks& chunks, const Europe& europe, const Vec2i& tile);

}  // namespace fw
