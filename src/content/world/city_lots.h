#pragma once

#include <vector>

#include "content/scenery/buildings.h"
#include "content/scenery/trees.h"
#include "content/world/plan/europe.h"

namespace fw {

// What sets the cities of one part of Europe apart, beside the colours of their walls.
struct CityStyle {
    int least_storeys = 3;
    int most_storeys = 5;
    double narrowest = 12;  // metres of street front
    double widest = 24;
    int towers = 0;
    TreeKind street_tree = TreeKind::kBroadleaf;
};

CityStyle StyleOf(const CityPlan& city);

// A building and the ground it stands on.
struct Lot {
    Pose front;
    BuildingPlan building;
    int street = kNoId;  // the road it is drawn with

    Footprint Ground() const;
};

// Lines the streets, and the motorways as far as the hedge, wherever there is room.
std::vector<Lot> ParcelOut(const Europe& europe, const CityPlan& city);

// A stretch of road that lies within a city's hedge.
struct Frontage {
    int road = kNoId;
    Span span;
};

std::vector<Frontage> FrontagesOf(const Europe& europe, const CityPlan& city);
bool IsInPark(const CityPlan& city, const Vec2& at);
// Within `margin` of the middle of a path, which leads from each park's square to the four winds.
bool IsOnParkPath(const CityPlan& city, const Vec2& at, double margin);

}  // namespace fw
