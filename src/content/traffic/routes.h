#pragma once

#include <map>
#include <memory>

#include "game/world/road_graph.h"
#include "game/world/traffic/ai_human.h"
#include "game/world/traffic/waypoint.h"

namespace fw {

class RegionExtent;

// The waypoints on the through lanes of one region, and on what it holds of its neighbours' motorways.
class Routes {
public:
    struct Stop {
        double along;
        Waypoint* node;
    };

    Routes(const RoadGraph& road_graph, int region, const RegionExtent& extent);

    // Lets drivers see, from afar, a signal whose line lies there.
    void Announce(RoadSignal& signal, const LanePoint& line);
    bool Covers(int lane) const { return lanes_.contains(lane); }
    // By lane id. A lane's first node lies one step past its start, and its last at its end.
    const std::map<int, std::vector<Stop>>& Lanes() const { return lanes_; }

    const RoadGraph& graph;
    const std::shared_ptr<WaypointNetwork> network = std::make_shared<WaypointNetwork>();

private:
    void Lay(int lane_id, const std::function<bool(const Vec3&)>& is_held);
    void Link(int lane_id);
    void SlowDownAtTolls();

    std::map<int, std::vector<Stop>> lanes_;
};

// People use one of the zebra crossings of each junction.
bool IsCrossedOnFoot(int junction, int approach);
// Along the region's pavements and over those crossings.
std::vector<Footway> FootwaysOf(const Routes& routes, int region);

}  // namespace fw
