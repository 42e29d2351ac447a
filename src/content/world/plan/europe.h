// The plan of the whole map: where everything lies, with no mesh or object yet. It is generated once from
// data/world, always the same, and any thread may read it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/world/plan/road.h"
#include "content/world/plan/terrain.h"

namespace fw {

inline constexpr double kTrackHalfLength = 200;  // of the railway at a level crossing
inline constexpr double kOverpassReach = 130;    // from a motorway to the foot of an overpass's ramp
inline constexpr double kLandmarkRadius = 45;

// The ground that a loop of streets encloses.
struct Block {
    Path outline;  // along the back of the pavement, clockwise
    Path walk;     // down the middle of the pavement
    bool is_park = false;
};

struct CityPlan {
    int id = kNoId;
    std::string name;
    int region = 0;
    Vec2 at{};
    std::string style;
    std::vector<int> near_ring;
    std::vector<int> second_ring;
    std::vector<int> company_names;
    bool has_tram = false;

    Vec2 ring_half_size{};  // of the outermost streets
    Footprint limits;       // the hedge round it all, yards included
    std::vector<int> streets;
    std::vector<int> nodes;
    std::vector<Vec2> parks;  // a point in each, the landmark's first
    std::vector<Block> blocks;
    Pose landmark;
    Pose start;  // where a new game begins
};

struct Port {
    Pose frame;  // the end of its road, facing the quay
    Pose check_in;
    Pose landing;
    int road = kNoId;

    Footprint Apron() const;
};

enum PortId { kLondonPort, kFrancePort };

struct Europe {
    std::vector<CityPlan> cities;  // by id
    std::vector<Node> nodes;
    std::vector<Road> roads;
    std::array<Port, 2> ports;
    Terrain terrain;
    RoadGraph graph;

    Europe();
    Europe(const Europe&) = delete;
    Europe& operator=(const Europe&) = delete;
};

const Europe& TheEurope();

}  // namespace fw
