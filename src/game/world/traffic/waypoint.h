#pragma once

#include <deque>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/handle.h"

namespace fw {

class RoadSignal;

enum class SpeedZone { kNormal, kLowSpeed, kHighway };

// One node of a traffic route. A region has some ten thousand, so they are plain data and not objects.
struct Waypoint {
    // Where a signal may hold the traffic. Drivers see it from afar.
    struct StopLine {
        Handle<RoadSignal> signal;
        double offset = 0;  // metres past the node
    };

    Vec3 position{};
    std::vector<const Waypoint*> waypoints_next;  // the straightest first; none at a dead end
    SpeedZone zone = SpeedZone::kNormal;
    bool is_intersection = false;
    bool is_overtaking = false;     // not for trucks
    double speed_limit = INFINITY;  // m/s
    std::vector<StopLine> stop_lines;

    const Waypoint* FirstNext() const { return waypoints_next.empty() ? nullptr : waypoints_next.front(); }
    bool Branches() const { return waypoints_next.size() > 1; }
};

// Its nodes point at one another, and stay where they are as it grows.
using WaypointNetwork = std::deque<Waypoint>;

}  // namespace fw
