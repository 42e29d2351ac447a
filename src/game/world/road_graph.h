// The roads of Europe as plain data. The road meshes, the signs, the flat map, the traffic and the route search all
// come from this one graph. Ids are indexes into its lists. Regions are numbered 1 to 5.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/service.h"
#include "game/world/path.h"

namespace fw {

inline constexpr int kNoId = -1;

enum class LaneKind {
    kStreet,
    kMotorway,
    kOvertaking,  // left of a motorway lane, from one city's edge to the next
    kTurn,        // through a junction
    kSite,        // through a yard, a lay-by or a port: not for through traffic
    kFerry,       // from one port's check-in to the other's landing: sailed, not driven
};

enum class Turn { kLeft, kAhead, kRight };

// One direction of travel, on the road's surface. Each successor starts where this lane ends.
struct Lane {
    LaneKind kind = LaneKind::kStreet;
    Path path;
    int speed_limit = 50;  // km/h
    std::vector<int> next;
    int region = 0;
    int city = kNoId;
    int site = kNoId;
    // Set on a turn, and on the lane that ends at the junction's stop line.
    int junction = kNoId;
    int approach = kNoId;  // among the junction's approaches
    Turn turn = Turn::kAhead;
};

struct Approach {
    int lane = kNoId;
    Pose stop_line;  // in the middle of the lane, facing into the junction
    Pose signal;     // on the right-hand pavement, facing the same way
    // The ends of the zebra crossing just past the stop line, on the two pavements.
    Vec3 crossing_left{};
    Vec3 crossing_right{};
};

// Where three or four streets meet.
struct Junction {
    Vec3 centre{};
    int region = 0;
    int city = kNoId;
    std::vector<Approach> approaches;  // clockwise
};

// A closed walk round a block, down the middle of its pavement.
struct Pavement {
    Path path;
    int region = 0;
    int city = kNoId;
};

enum class SiteKind {
    kYard,
    kFuel,
    kService,
    kMotel,
    kDiner,
    kWash,
    kWeighbridge,
    kPolice,
    kToll,  // one for each lane of a plaza
    kSpeedCamera,
    kFerry,
};

// Something the road leads through.
struct Site {
    SiteKind kind = SiteKind::kYard;
    Pose stop;         // where its zone lies, facing the way of travel; a yard's warehouse point
    int lane = kNoId;  // passes through `stop`
    int region = 0;
    int city = kNoId;
};

// A company's yard: a one-way loop past the warehouse point and through the bay.
struct Yard {
    static constexpr double kBayLength = 30;
    static constexpr double kBayWidth = 6;

    int site = kNoId;
    int city = kNoId;
    int company = 0;  // within its city
    int company_name_id = 0;
    Pose bay;  // its centre, along a world axis
    int bay_lane = kNoId;
    Pose trailer_spot;  // on the ground under the king pin
    // Passes the waiting trailer, pulls in ahead of it and ends in line with it: reverse straight from its end.
    int pull_in_lane = kNoId;
    int pull_out_lane = kNoId;  // from the trailer spot to the gate; no lane leads to it
};

struct LevelCrossing {
    Pose centre;  // of the road, facing along it; the track runs along its x
    double road_half_width = 0;
    double track_half_length = 0;
    int region = 0;
};

// A closed line whose rails lie in the street lanes.
struct TramLine {
    std::vector<int> lanes;
    Path path;
    int region = 0;
    int city = kNoId;
};

struct LanePoint {
    int lane = kNoId;
    double along = 0;  // metres from the lane's start
};

// Lanes in driving order, from `start_along` on the first to `end_along` on the last.
struct Route {
    std::vector<int> lanes;
    double start_along = 0;
    double end_along = 0;
    double length = 0;
};

// A search that ran out of reach, or found no way, ends at the point of the lanes it looked at that came nearest to its
// goal.
struct PartialRoute {
    Route route;
    bool partial = false;
};

inline constexpr int kUnlimitedReach = -1;

struct RoadGraph {
    std::vector<Lane> lanes;
    std::vector<Junction> junctions;
    std::vector<Pavement> pavements;
    std::vector<Site> sites;
    std::vector<Yard> yards;
    std::vector<LevelCrossing> level_crossings;
    std::vector<TramLine> tram_lines;

    // Never an overtaking lane or the ferry. With a `heading`, lanes that run that way are preferred.
    LanePoint NearestLane(const Vec3& position, const Vec3& heading = {}) const;
    // The shortest way, which cuts through a yard or a lay-by only where it has to.
    std::optional<Route> FindRoute(const LanePoint& from, const LanePoint& to) const;
    // The same, looking at no more than `reach` lanes.
    std::optional<PartialRoute> FindRouteWithin(const LanePoint& from, const LanePoint& to, int reach) const;
    // The line of a route, the ferry crossing included.
    Path Trace(const Route& route) const;
    Vec3 PositionOf(const LanePoint& point) const { return lanes[point.lane].path.At(point.along); }
    const Yard& YardOf(int city, int company) const;
};

// How the rules reach the graph. Content provides it, and it is generated when first asked for.
class Roads : public Service {
public:
    using Source = std::function<const RoadGraph&()>;

    Roads() = default;
    explicit Roads(Source source) : source_(std::move(source)) {}

    const RoadGraph& Graph() const;

private:
    Source source_;
};

}  // namespace fw
