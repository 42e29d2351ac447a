/*
 * Turns the planned roads into lanes, junctions, pavements and tram lines that refer to each other
 * by index. Build first cuts each side of a road into lanes, then joins their ends with turns at
 * the nodes, and links lanes purely by where they end and start. Matching ends must therefore fall
 * within kJoint of each other. Tram lines follow the finished links, so they come after them.
 */
#include "content/world/plan/graph_builder.h"

#include <map>

#include "content/world/plan/planning.h"

namespace fw {
namespace {

constexpr double kLongestLane = 250;
constexpr double kLaneStep = 8;
constexpr double kJoint = 0.05;  // lanes whose ends are nearer than this are linked
constexpr int kTurnSpeedLimit = 25;
constexpr double kLeastTurn = 35;       // degrees
constexpr double kCrossingInset = 2.5;  // from the stop line to the middle of the zebra crossing

// Where one side of a road passes from one lane to the next, in order along the road.
std::vector<double> CutsOf(const Road& road, Side side) {
    // A cut lies wherever the carriageway, region, toll limit or access to a plot changes, so that
    // one sample from the middle of a span holds for all of it.
    std::vector<double> cuts{0, road.Length()};
    const auto cut_out = [&](const Span& span) { cuts.insert(cuts.end(), {span.from, span.to}); };
    if (road.is_motorway) cut_out(road.dual);
    if (road.CrossesBorder()) cuts.push_back(road.Border());
    for (const double toll : road.tolls) cut_out(Span::Around(toll, kTollHalfLength));
    for (const Plot& plot : road.plots)
        if (plot.side == side) cut_out(TurnOffsOf(road, plot));
    std::sort(cuts.begin(), cuts.end());

    std::vector<double> fine{0};
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        // A gap of 600 metres becomes three pieces of 200. Two cuts at the same place give zero
        // pieces, so no lane of zero length arises.
        const double pieces = std::ceil((cuts[i + 1] - cuts[i]) / kLongestLane);
        for (int piece = 1; piece <= pieces; ++piece) fine.push_back(Lerp(cuts[i], cuts[i + 1], piece / pieces));
    }
    return fine;
}

Path LaneLine(const Road& road, Side side, const Span& span, double CrossSection::*offset) {
    const double steps = std::ceil(span.Length() / kLaneStep);
    Path line;
    // The section is looked up anew at each step, so the lane follows the road where its width
    // changes.
    for (int step = 0; step <= steps; ++step) {
        const double along = Lerp(span.from, span.to, step / steps);
        line.Add(road.PoseAt(along, side, road.SectionAt(along).*offset).position);
    }
    // A lane's path runs the way its traffic drives, which on the left side is against the road.
    return side == kRightSide ? line : line.Reversed();
}

// Meant for the middle of a span from CutsOf; a point right at the edge of a toll's stretch no
// longer has the toll's limit.
int SpeedLimitAt(const Road& road, double along) {
    for (const double toll : road.tolls)
        if (std::abs(along - toll) < kTollHalfLength) return kTollSpeedLimit;
    return road.IsDual(along) ? kMotorwaySpeedLimit : kStreetSpeedLimit;
}

double TurnOf(const Path& path) { return TurnBetween(path.DirectionAt(0), path.DirectionAt(path.Length())); }

// `arriving` stands at the arm's mouth and faces the junction. A side of 1 is the pavement on the
// driver's right, -1 the one on the left, and a negative `forward` lies short of the mouth.
Approach ApproachBy(int lane, const Pose& arriving) {
    const auto on_pavement = [&](double side, double forward) {
        return arriving * Vec3{side * (kBuildingLine - kPavementWidth / 2), kKerbHeight, forward};
    };
    return {lane,
            Moved(arriving, kStreetSection.outer_lane, 0),
            {on_pavement(1, -1), arriving.rotation},
            on_pavement(-1, kCrossingInset),
            on_pavement(1, kCrossingInset)};
}

}  // namespace

RoadEnd PlaceOn(const Road& road, double along) {
    return {kNoId, road.is_motorway ? kNoId : road.start.city, road.RegionAt(along)};
}

// AddJunction finds arriving lanes by their ends, so the roads go first. LinkLanes needs all the
// lanes, and AddTramLine needs the links. The graph is moved out at the end, so a builder serves
// for one call.
RoadGraph GraphBuilder::Build() {
    for (const Road& road : europe_.roads) {
        for (const Side side : kBothSides) AddCarriageway(road, side);
        AddRoadsideSites(road);
    }
    for (const Node& node : europe_.nodes) AddJunction(node);
    AddPort(europe_.ports[kLondonPort], europe_.ports[kFrancePort]);
    AddPort(europe_.ports[kFrancePort], europe_.ports[kLondonPort]);
    LinkLanes();
    for (const CityPlan& city : europe_.cities) {
        AddCityWalks(city);
        if (city.has_tram) AddTramLine(city);
    }
    return std::move(graph_);
}

// Returns the lane's index. Indices stay valid as the list grows, whereas a reference to a lane
// may not outlive the next call.
int GraphBuilder::AddLane(LaneKind kind, Path path, int speed_limit, const RoadEnd& place) {
    Lane& lane = graph_.lanes.emplace_back();
    lane.kind = kind;
    lane.path = std::move(path);
    lane.speed_limit = speed_limit;
    lane.region = place.region;
    lane.city = place.city;
    return std::ssize(graph_.lanes) - 1;
}

void GraphBuilder::AddCarriageway(const Road& road, Side side) {
    const std::vector<double> cuts = CutsOf(road, side);
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const Span span{cuts[i], cuts[i + 1]};
        const auto add = [&](LaneKind kind, double CrossSection::*offset) {
            AddLane(kind, LaneLine(road, side, span, offset), SpeedLimitAt(road, span.Middle()),
                    PlaceOn(road, span.Middle()));
        };
        const bool is_dual = road.IsDual(span.Middle());
        add(is_dual ? LaneKind::kMotorway : LaneKind::kStreet, &CrossSection::outer_lane);
        if (is_dual) add(LaneKind::kOvertaking, &CrossSection::inner_lane);
    }
}

// Gives the number of lanes, which is no valid index, if none ends there. AddJunction uses the
// result unchecked, so it relies on a lane ending at each stop line.
int GraphBuilder::LaneEndingAt(const Vec3& position) const {
    const auto lane = std::find_if(graph_.lanes.begin(), graph_.lanes.end(),
                                   [&](const Lane& l) { return glm::distance(l.path.End(), position) < kJoint; });
    return lane - graph_.lanes.begin();
}

void GraphBuilder::AddJunction(const Node& node) {
    const RoadEnd place{kNoId, node.city, europe_.cities[node.city].region};
    // A node with two arms is just a bend in a street: it gets plain street lanes across it and no
    // junction.
    const bool is_junction = node.arms.size() > 2;
    Junction junction{AtHeight(node.at, 0), place.region, place.city, {}};
    for (const Arm& in : node.arms) {
        // An arm's mouth faces away from the node, so it is turned about for traffic coming in.
        const Pose arriving = Turned(in.mouth, 180);
        const Pose stop_line = Moved(arriving, kStreetSection.outer_lane, 0);
        // Holds the arriving lane first and its turns after it; all of them are given the same
        // junction and approach.
        std::vector<int> lanes{LaneEndingAt(stop_line.position)};
        for (const Arm& out : node.arms) {
            if (&out == &in) continue;
            Path path = Bend(stop_line, Moved(out.mouth, kStreetSection.outer_lane, 0));
            const double angle = TurnOf(path);
            // A bend of 30 degrees to the right still counts as ahead and keeps the street's
            // speed; one of 90 is a right turn.
            const Turn turn = angle > kLeastTurn ? Turn::kRight : angle < -kLeastTurn ? Turn::kLeft : Turn::kAhead;
            lanes.push_back(AddLane(is_junction ? LaneKind::kTurn : LaneKind::kStreet, std::move(path),
                                    turn == Turn::kAhead ? kStreetSpeedLimit : kTurnSpeedLimit, place));
            graph_.lanes.back().turn = turn;
        }
        if (!is_junction) continue;
        for (const int lane : lanes) {
            // The junction and the approach are not in their lists yet, so the current sizes are
            // the indices they will get.
            graph_.lanes[lane].junction = std::ssize(graph_.junctions);
            graph_.lanes[lane].approach = std::ssize(junction.approaches);
        }
        junction.approaches.push_back(ApproachBy(lanes.front(), arriving));
    }
    if (is_junction) graph_.junctions.push_back(std::move(junction));
}

// Sorting the starts by x means that each lane's end is compared only with starts in a narrow
// strip, not with all of them. The full distance then decides.
void GraphBuilder::LinkLanes() {
    std::multimap<double, int> by_start_x;
    for (int id = 0; id < std::ssize(graph_.lanes); ++id) by_start_x.emplace(graph_.lanes[id].path.Start().x, id);
    for (Lane& lane : graph_.lanes) {
        const Vec3& end = lane.path.End();
        for (auto next = by_start_x.lower_bound(end.x - kJoint); next != by_start_x.upper_bound(end.x + kJoint); ++next)
            if (glm::distance(graph_.lanes[next->second].path.Start(), end) < kJoint) lane.next.push_back(next->second);
        // The strip yields links in order of x; sorting puts them in order of id.
        std::sort(lane.next.begin(), lane.next.end());
    }
}

void GraphBuilder::AddCityWalks(const CityPlan& city) {
    for (const Block& block : city.blocks) {
        Path walk;
        // The walk keeps its course but gets the height of the kerb throughout.
        for (const Vec3& point : block.walk.Points()) walk.Add(AtHeight(OnMap(point), kKerbHeight));
        graph_.pavements.push_back({std::move(walk), city.region, city.id});
    }
}

// It circles the landmark's block, keeping it on its right.
void GraphBuilder::AddTramLine(const CityPlan& city) {
    const auto block = std::find_if(city.blocks.begin(), city.blocks.end(),
                                    [&](const Block& b) { return Encloses(b.outline, city.parks.front()); });
    constexpr double kClearOfJunction = 30;
    // A point 30 metres along the walk lies away from the corner, where the nearest lane could be
    // a turn. The lane beside this pavement has the block on its right.
    const int first = graph_.NearestLane(block->walk.At(kClearOfJunction)).lane;
    TramLine line{{}, {}, city.region, city.id};
    int lane = first;
    do {
        line.lanes.push_back(lane);
        line.path.Append(graph_.lanes[lane].path);
        const std::vector<int>& next = graph_.lanes[lane].next;
        // The greatest turn is the sharpest one to the right, which leads round the block. The
        // loop ends on reaching the first lane again, and needs each lane on the way to have a
        // next one.
        lane = *std::max_element(next.begin(), next.end(), [&](int a, int b) {
            return TurnOf(graph_.lanes[a].path) < TurnOf(graph_.lanes[b].path);
        });
    } while (lane != first);
    graph_.tram_lines.push_back(std::move(line));
}

RoadGraph BuildRoadGraph(const Europe& europe) { return GraphBuilder(europe).Build(); }

}  // namespace fw
