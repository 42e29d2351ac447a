/*
 * Turns the lanes of the road graph into linked waypoints for vehicles, and pavements and
 * crossings into straight footways for walkers. The constructor first lays the nodes of all the
 * lanes it holds, then links them, since a link may lead to any other lane, and last slows those
 * near toll booths. The stops kept by lane tie a distance along the lane to its node. Announce
 * uses them to hang a signal on a node, and a zebra crossing finds its light there, so footways
 * have to be made after the signals are announced.
 */
#include "content/traffic/routes.h"

#include "content/world/region_extent.h"
#include "game/world/traffic/semafor.h"

namespace fw {
namespace {

constexpr double kPastBorder = 450;  // metres; farther than any vehicle is kept, and nearer than the ground ends
constexpr double kLongestLane = 250;
constexpr double kHighwayStep = 16, kStreetStep = 10, kBendStep = 4.5;
constexpr int kBendLimit = 30, kHighwayLimit = 80;  // km/h
// The fork lies inside the junction, so that a car that waits at the line has yet to reach it, and keeps signalling.
constexpr double kForkPastLine = 3;
constexpr double kForkSpeed = 8;  // m/s
constexpr double kTollCrawl = 6;  // metres either side of the booth
constexpr double kTollSpeed = 3;

bool IsThrough(const Lane& lane) { return lane.kind != LaneKind::kSite && lane.kind != LaneKind::kFerry; }
bool EndsAtStopLine(const Lane& lane) { return lane.junction != kNoId && lane.kind != LaneKind::kTurn; }

double StepOn(const Lane& lane) {
    if (lane.kind == LaneKind::kTurn || lane.speed_limit <= kBendLimit) return kBendStep;
    return lane.speed_limit >= kHighwayLimit ? kHighwayStep : kStreetStep;
}

Waypoint NodeOn(const Lane& lane, double along) {
    return {.position = lane.path.At(along),
            .zone = lane.speed_limit >= kHighwayLimit ? SpeedZone::kHighway : SpeedZone::kNormal,
            .is_intersection = lane.kind == LaneKind::kTurn,
            .is_overtaking = lane.kind == LaneKind::kOvertaking,
            .speed_limit = lane.speed_limit / kKmhPerMps};
}

// Chords of a pavement, each on its own line across it, so that walkers pass one another.
void AddFootways(std::vector<Footway>& footways, const Path& walk) {
    constexpr double kStep = 4, kLongest = 60, kShortest = 16, kMostBulge = 0.5;
    constexpr double kLines[] = {-0.5, 0.7};
    const auto is_straight = [&](double from, double to) {
        return DistanceToSegment(OnMap(walk.At(from)), OnMap(walk.At(to)), OnMap(walk.At((from + to) / 2))) <
               kMostBulge;
    };
    // A straight pavement of 100 m gives the pieces 0 to 56 and 56 to 96. The 4 m left over are
    // dropped, and so is a first step that runs past the end of the walk, because both are shorter
    // than kShortest.
    for (double from = 0, to = 0; from < walk.Length(); from = to) {
        to = from + kStep;
        while (to + kStep < std::min(walk.Length(), from + kLongest) && is_straight(from, to + kStep)) to += kStep;
        if (to - from < kShortest) continue;
        for (const double aside : kLines)
            footways.push_back({{walk.PoseAt(from) * (kRight * aside), walk.PoseAt(to) * (kRight * aside)}});
    }
}

Footway Zebra(const Routes& routes, const Approach& approach) {
    Footway zebra{{approach.crossing_left, approach.crossing_right}, true};
    for (const Waypoint::StopLine& line : routes.Lanes().at(approach.lane).back().node->stop_lines)
        if (dynamic_cast<SemaforPart*>(line.signal.get())) zebra.light = line.signal;
    return zebra;
}

}  // namespace

Routes::Routes(const RoadGraph& road_graph, int region, const RegionExtent& extent) : graph(road_graph) {
    const auto is_within = [&](const Vec3& place, double reach) { return extent.DistanceTo(OnMap(place)) < reach; };
    for (int id = 0; id < std::ssize(graph.lanes); ++id) {
        const Lane& lane = graph.lanes[id];
        if (!IsThrough(lane)) continue;
        // A lane of the region is laid whole. One of another region counts only outside cities,
        // and if it starts within 450 + 250 = 700 m, which takes in lanes that start too far out
        // but run into the strip that is kept.
        if (lane.region == region) {
            Lay(id, [](const Vec3&) { return true; });
        } else if (lane.city == kNoId && is_within(lane.path.Start(), kPastBorder + kLongestLane)) {
            Lay(id, [&](const Vec3& place) { return is_within(place, kPastBorder); });
        }
    }
    for (const auto& lane : lanes_) Link(lane.first);
    SlowDownAtTolls();
}

void Routes::Lay(int lane_id, const std::function<bool(const Vec3&)>& is_held) {
    const Lane& lane = graph.lanes[lane_id];
    const double start = lane.kind == LaneKind::kTurn ? kForkPastLine : 0, length = lane.path.Length();
    // The step is shrunk to fit, so that the last node falls on the lane's end: a street lane of
    // 95 m gets ceil(95 / 10) = 10 nodes, 9.5 m apart.
    const double steps = std::ceil((length - start) / StepOn(lane));
    for (int step = 1; step <= steps; ++step) {
        Stop stop{Lerp(start, length, step / steps)};
        Waypoint node = NodeOn(lane, stop.along);
        if (!is_held(node.position)) continue;
        if (step == steps && EndsAtStopLine(lane)) {
            node.position += lane.path.DirectionAt(length) * kForkPastLine;
            node.speed_limit = kForkSpeed;
            stop.along += kForkPastLine;
        }
        // Stops and links keep this address while the network still grows, so its container must
        // not move its elements.
        stop.node = &network->emplace_back(node);
        lanes_[lane_id].push_back(stop);
    }
}

void Routes::Link(int lane_id) {
    const auto link = [](Waypoint& from, const Waypoint& to) {
        // Nodes too far past the border were left out, which can leave gaps in a lane. The limit
        // of 24 m lets the longest step of 16 m pass and keeps a link from bridging a wide gap.
        if (glm::distance(from.position, to.position) < 1.5 * kHighwayStep) from.waypoints_next.push_back(&to);
    };
    const std::vector<Stop>& stops = lanes_[lane_id];
    for (std::size_t i = 1; i < stops.size(); ++i) link(*stops[i - 1].node, *stops[i].node);

    // A copy, as the graph is const. The lane straight ahead is put first, so that its node comes
    // before those of the turns in waypoints_next.
    std::vector<int> next = graph.lanes[lane_id].next;
    std::stable_partition(next.begin(), next.end(), [&](int id) {
        return graph.lanes[id].turn == Turn::kAhead && graph.lanes[id].kind != LaneKind::kOvertaking;
    });
    for (const int id : next)
        if (Covers(id)) link(*stops.back().node, *lanes_[id].front().node);
}

void Routes::SlowDownAtTolls() {
    for (const Site& site : graph.sites) {
        if (site.kind != SiteKind::kToll || !Covers(site.lane)) continue;
        for (const Stop& stop : lanes_[site.lane]) {
            if (glm::distance(stop.node->position, site.stop.position) > kTollCrawl) continue;
            stop.node->zone = SpeedZone::kLowSpeed;
            stop.node->speed_limit = kTollSpeed;
        }
    }
}

void Routes::Announce(RoadSignal& signal, const LanePoint& line) {
    if (!Covers(line.lane)) return;
    const std::vector<Stop>& stops = lanes_[line.lane];
    // The search stops short of the last node, so a line beyond all of them falls to that one.
    // With nodes at 9.5 and 19, a line at 12 goes to the second with an offset of -7; the node's
    // distance plus the offset gives the line back.
    const auto past =
        std::find_if(stops.begin(), stops.end() - 1, [&](const Stop& s) { return s.along >= line.along; });
    past->node->stop_lines.push_back({signal, line.along - past->along});
}

bool IsCrossedOnFoot(int junction, int approach) { return approach == junction % 3; }

std::vector<Footway> FootwaysOf(const Routes& routes, int region) {
    const RoadGraph& graph = routes.graph;
    std::vector<Footway> footways;
    for (const Pavement& pavement : graph.pavements)
        if (pavement.region == region) AddFootways(footways, pavement.path);
    for (int id = 0; id < std::ssize(graph.junctions); ++id) {
        const Junction& junction = graph.junctions[id];
        for (int i = 0; junction.region == region && i < std::ssize(junction.approaches); ++i)
            if (IsCrossedOnFoot(id, i)) footways.push_back(Zebra(routes, junction.approaches[i]));
    }
    return footways;
}

}  // namespace fw
