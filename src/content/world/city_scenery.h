#pragma once

#include "content/world/chunk.h"
#include "content/world/plan/europe.h"

namespace fw {

// Everything within a city's hedge but its skyline and the motorways' first stretches.
void BuildCity(Chunks& chunks, const Europe& europe, const CityPlan& city);
// All that is seen of a city from afar.
void BuildSkyline(Chunks& chunks, const Europe& europe, const CityPlan& city);
// Lawns, parks, courtyards, the trees on them, and the hedge.
void BuildGreens(Chunk& chunk, const Europe& europe, const CityPlan& city, const std::vector<Footprint>& built);
// Before the junction that one side of a street leads to: which way lie the nearest cities.
void SignJunction(Chunk& chunk, const Europe& europe, const Road& street, Side side);
// Where the sign before the street's junction stands, if it has one, and its two posts.
std::optional<Pose> JunctionSignAt(const Europe& europe, const Road& street, Side side);
std::array<Pose, 2> JunctionSignPosts(const Pose& sign);

}  // namespace fw
