/*
 * Finds the lane nearest to a position, searches for a route between two points on lanes, and
 * turns a route into a line. Callers usually go from NearestLane to FindRoute or FindRouteWithin
 * and then to Trace. FindRoute is FindRouteWithin without a limit, and both rest on SearchLanes,
 * which deals in whole lanes; the distances along the first and last lane are added afterwards.
 */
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

double MapDistance(const Vec3& a, const Vec3& b) { return glm::distance(OnMap(a), OnMap(b)); }

// A 60-metre yard lane costs 460, so a way round that is less than 400 metres longer wins.
double CostOf(const Lane& lane) {
    const bool is_aside = lane.kind == LaneKind::kSite || lane.kind == LaneKind::kOvertaking;
    return lane.path.Length() + (is_aside ? kSitePenalty : 0);
}

struct LaneSearch {
    std::vector<int> lanes;  // from the first
    bool reached = false;
};

// A* over the starts of lanes. The first lane is left without being marked, so that a route may come round to it.
// A search that gives up after looking at `reach` lanes, or finds no way, ends on the one that came nearest to `goal`.
std::optional<LaneSearch> SearchLanes(const std::vector<Lane>& lanes, const LanePoint& from, int last, const Vec3& goal,
                                      int reach) {
    using Candidate = std::pair<double, int>;  // estimated cost, lane
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open;
    std::vector<double> cost(lanes.size(), INFINITY);
    std::vector<int> previous(lanes.size(), kNoId);
    const int first = from.lane;

    // `cost` is what it takes to reach a lane's start, without the lane itself. The straight line
    // to the last lane's start never exceeds the real cost, since no lane is shorter than the gap
    // between its ends and penalties only add; that keeps the first arrival at `last` the
    // cheapest.
    const auto leave = [&](int lane, double cost_at_end) {
        for (const int next : lanes[lane].next) {
            if (cost_at_end >= cost[next]) continue;
            cost[next] = cost_at_end;
            previous[next] = lane;
            open.emplace(cost_at_end + glm::distance(lanes[next].path.Start(), lanes[last].path.Start()), next);
        }
    };
    int nearest = first;
    double least_distance =
        MapDistance(goal, lanes[first].path.At(std::max(from.along, lanes[first].path.Nearest(goal))));
    // What is left of the first lane is common to every route, so it costs nothing here.
    leave(first, 0);
    for (int looked_at = 0; !open.empty() && open.top().second != last; ++looked_at) {
        if (reach != kUnlimitedReach && looked_at >= reach) break;
        const int lane = open.top().second;
        open.pop();
        if (const double distance = MapDistance(goal, lanes[lane].path.At(lanes[lane].path.Nearest(goal)));
            distance < least_distance) {
            least_distance = distance;
            nearest = lane;
        }
        // A lane may be queued twice when a cheaper way to it turns up. The later look changes
        // nothing, as its successors already hold that cost or less.
        leave(lane, cost[lane] + CostOf(lanes[lane]));
    }
    LaneSearch found;
    found.reached = !open.empty() && open.top().second == last;
    if (!found.reached && reach == kUnlimitedReach) return std::nullopt;

    if (found.reached) {
        found.lanes = {last};
        // Steps back at least once, because `last` may be the first lane itself when the route
        // comes round to it.
        do found.lanes.push_back(previous[found.lanes.back()]);
        while (found.lanes.back() != first);
    } else {
        found.lanes = {nearest};
        while (found.lanes.back() != first) found.lanes.push_back(previous[found.lanes.back()]);
    }
    std::reverse(found.lanes.begin(), found.lanes.end());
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
        // The box is never farther away than the lane inside it, and the penalty only adds, so a
        // lane skipped here could not have won.
        if (DistanceOnMap(lane.path.Extent(), position) >= least_distance) continue;
        const double along = lane.path.Nearest(position);
        // From 0 along the heading to 1 against it. An opposing lane 3 metres away counts as 15
        // and loses to a matching one at 10.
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
    const std::optional<PartialRoute> found = FindRouteWithin(from, to, kUnlimitedReach);
    if (!found) return std::nullopt;
    return found->route;
}

std::optional<PartialRoute> RoadGraph::FindRouteWithin(const LanePoint& from, const LanePoint& to, int reach) const {
    if (from.lane == kNoId || to.lane == kNoId) return std::nullopt;
    const Vec3 goal = PositionOf(to);
    std::optional<LaneSearch> found;
    // A goal behind the start on the same lane needs a search, to come round to it.
    if (from.lane == to.lane && from.along <= to.along)
        found = LaneSearch{{from.lane}, true};
    else
        found = SearchLanes(lanes, from, to.lane, goal, reach);
    if (!found) return std::nullopt;

    const Lane& end = lanes[found->lanes.back()];
    const double end_along = found->reached ? to.along : end.path.Nearest(goal);
    // A partial route may stay on its first lane with the nearest point behind the start; it then
    // ends where it starts, rather than running backwards.
    Route route{found->lanes, from.along, found->lanes.size() == 1 ? std::max(from.along, end_along) : end_along};
    // May be negative until the loop adds every lane but the last. For lanes of 100, 50 and 80
    // metres, from 30 to 20: -10 + 100 + 50 = 140, which is 70 + 50 + 20.
    route.length = route.end_along - route.start_along;
    for (std::size_t i = 0; i + 1 < route.lanes.size(); ++i) route.length += lanes[route.lanes[i]].path.Length();
    return PartialRoute{std::move(route), !found->reached};
}

Path RoadGraph::Trace(const Route& route) const {
    Path line;
    for (std::size_t i = 0; i < route.lanes.size(); ++i) {
        const Path& path = lanes[route.lanes[i]].path;
        const bool is_last = i + 1 == route.lanes.size();
        // Each lane starts where the one before ends, and Append drops the repeated point.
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
