#include <map>

#include "content/scenery/signs.h"
#include "content/world/city_scenery.h"

namespace fw {
namespace {

constexpr double kBeforeJunction = 20;
constexpr double kSignOffset = kStreetSection.edge + 2.1;
constexpr double kSignScale = 0.66;  // a motorway's sign, shrunk to fit the pavement
constexpr std::size_t kMostRows = 3;

// The city that a motorway out of this one leads to: across the water, if it ends at a port.
int DestinationOf(const Europe& europe, int road, Side leaving) {
    const int city = europe.roads[road].EndAhead(leaving).city;
    if (city != kNoId) return city;
    const Port& other = europe.ports[europe.ports[kLondonPort].road == road ? kFrancePort : kLondonPort];
    return europe.roads[other.road].start.city;
}

SignArrow ArrowOf(Turn turn) {
    return turn == Turn::kLeft ? SignArrow::kLeft : turn == Turn::kRight ? SignArrow::kRight : SignArrow::kAhead;
}

// For each motorway out of the city, the first turn of the way to it. The nearest come first.
std::vector<Signposted> WaysOut(const Europe& europe, const CityPlan& city, const LanePoint& from) {
    const RoadGraph& graph = europe.graph;
    std::multimap<double, Signposted> by_distance;
    for (const int node : city.nodes)
        for (const Arm& arm : europe.nodes[node].arms) {
            if (!europe.roads[arm.road].is_motorway) continue;
            const Pose way_out = Moved(arm.mouth, kStreetSection.outer_lane, kBeforeJunction);
            const std::optional<Route> route = graph.FindRoute(from, graph.NearestLane(way_out.position));
            const auto turn =
                std::ranges::find(route->lanes, LaneKind::kTurn, [&](int id) { return graph.lanes[id].kind; });
            by_distance.insert(
                {route->length, {DestinationOf(europe, arm.road, arm.leaving), ArrowOf(graph.lanes[*turn].turn)}});
        }
    std::vector<Signposted> rows;
    for (const auto& [distance, row] : by_distance)
        if (rows.size() < kMostRows) rows.push_back(row);
    return rows;
}

}  // namespace

std::optional<Pose> JunctionSignAt(const Europe& europe, const Road& street, Side side) {
    const Node& node = europe.nodes[street.EndAhead(side).node];
    const double along = side == kRightSide ? street.Length() - kBeforeJunction : kBeforeJunction;
    if (node.arms.size() < 3 || street.PlotAt(along, side)) return std::nullopt;
    return street.PoseAt(along, side, kSignOffset);
}

std::array<Pose, 2> JunctionSignPosts(const Pose& sign) {
    const double offset = kSignScale * DirectionSignPostOffset();
    return {sign * Pose{kRight * -offset}, sign * Pose{kRight * offset}};
}

void SignJunction(Chunk& chunk, const Europe& europe, const Road& street, Side side) {
    const std::optional<Pose> sign = JunctionSignAt(europe, street, side);
    if (!sign) return;
    // Its posts stop a truck whether or not it is drawn, as a lamp's do.
    for (const Pose& post : JunctionSignPosts(*sign)) chunk.AddPost(post);
    if (!chunk.drawn) return;
    const Node& node = europe.nodes[street.EndAhead(side).node];
    const double along = side == kRightSide ? street.Length() - kBeforeJunction : kBeforeJunction;
    const LanePoint here = europe.graph.NearestLane(street.PoseAt(along, side, kStreetSection.outer_lane).position);
    const auto at = chunk.buildings.At(*sign);
    chunk.buildings.Scale(Vec3{kSignScale});
    AddDirectionSign(chunk.buildings, WaysOut(europe, europe.cities[node.city], here));
}

}  // namespace fw
