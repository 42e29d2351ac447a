#include "game/world/road_graph.h"

#include <queue>

#include "engine/core/error.h"

namespace fw {
namespace {

constexpr double kWrongWayPenalty = 12;  // metres, for a lane that runs against the heading
constexpr double kSitePenalty = 400;     // metres, for each lane of a yard or a lay-by

double DistanceOnMap(const Bounds& bounds, const Vec3& position) {
    return glm::distance(OnMap(position), OnMap(glm::clamp(position, bounds.min, bounds.max)));
}

double CostOf(const Lane& lane) {
    const bool is_aside = lane.kind == LaneKind::kSite || lane.kind == LaneKind::kOvertaking;
    return lane.path.Length() + (is_aside ? kSitePenalty : 0);
}

// A* over the starts of lanes. The first lane is left without being marked, so that a route may come round to it.
std::optional<std::vector<int>> SearchLanes(const std::vector<Lane>& lanes, int first, int last) {
    using Candidate = std::pair<double, int>;  // estimated cost, lane
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open;
    std::vector<double> cost(lanes.size(), INFINITY);
    std::vector<int> previous(lanes.size(), kNoId);

    const auto leave = [&](int lane, double cost_at_end) {
        for (const int next : lanes[lane].next) {
            if (cost_at_end >= cost[next]) continue;
            cost[next] = cost_at_end;
            previous[next] = lane;
            open.emplace(cost_at_end + glm::distance(lanes[next].path.Start(), lanes[last].path.Start()), next);
        }
    };
    leave(first, 0);
    while (!open.empty() && open.top().second != last) {
        const int lane = open.top().second;
        open.pop();
        leave(lane, cost[lane] + CostOf(lanes[lane]));
    }
    if (open.empty()) return std::nullopt;

    std::vector<int> found{last};
    do found.push_back(previous[found.back()]);
    while (found.back() != first);
    std::reverse(found.begin(), found.end());
    return found;
}

}  // namespace

LanePoint RoadGraph::NearestLane(const Vec3& position, const Vec3& heading) const {
    LanePoint nearest;
    double least_distance = INFINITY;
    const Vec3 forward = Normalized(heading);
    for (int id = 0; id < std::ssize(lanes); ++id) {
        const Lane& lane = lanes[id];
        if (lane.kind == LaneKind::kOvertaking || lane.kind == LaneKind::kFerry) continue;
        if (DistanceOnMap(lane.path.Extent(), position) >= least_distance) continue;
        const double along = lane.path.Nearest(position);
        const double misalignment = (glm::length(forward) - glm::dot(forward, lane.path.DirectionAt(along))) / 2;
        const double distance =
            glm::distance(OnMap(lane.path.At(along)), OnMap(position)) + kWrongWayPenalty * misalignment;
        if (distance >= least_distance) continue;
        least_distance = distance;
        nearest = {id, along};
    }
    return nearest;
}

std::optional<Route> RoadGraph::FindRoute(const LanePoint& from, const LanePoint& to) const {
    if (from.lane == kNoId || to.lane == kNoId) return std::nullopt;
    const bool lies_ahead = from.lane == to.lane && from.along <= to.along;
    const auto found = lies_ahead ? std::vector{from.lane} : SearchLanes(lanes, from.lane, to.lane);
    if (!found) return std::nullopt;

    Route route{*found, from.along, to.along, to.along - from.along};
    for (std::size_t i = 0; i + 1 < route.lanes.size(); ++i) route.length += lanes[route.lanes[i]].path.Length();
    return route;
}

Path RoadGraph::Trace(const Route& route) const {
    Path line;
    for (std::size_t i = 0; i < route.lanes.size(); ++i) {
        const Path& path = lanes[route.lanes[i]].path;
        const bool is_last = i + 1 == route.lanes.size();
        line.Append(path.Slice(i == 0 ? route.start_along : 0, is_last ? route.end_along : path.Length()));
    }
    return line;
}

const Yard& RoadGraph::YardOf(int city, int company) const {
    for (const Yard& yard : yards)
        if (yard.city == city && yard.company == company) return yard;
    throw Error("City {} has no company {}", city, company);
}

const RoadGraph& Roads::Graph() const {
    if (!source_) throw Error("Nothing has provided the roads");
    return source_();
}

}  // namespace fw
