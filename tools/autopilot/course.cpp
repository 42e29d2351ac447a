/*
 * Turns a route through the lane graph into one line and a speed limit for each metre of it. The
 * constructor gathers the lanes, with detours through checks, cuts them off at a ferry, and joins
 * their paths while noting slow zones and merges. Then it lowers the speeds for zones and bends,
 * and last of all spreads them backwards so that the brakes can meet them. That pass has to come
 * last, since a limit lowered after it would have no braking distance.
 */
#include "autopilot/course.h"

#include <utility>

#include "engine/core/error.h"

namespace fw {
namespace {

// m/s². Trailers have no brakes of their own.
constexpr double kBraking = 1.2;
constexpr double kCornering = 1.4;

constexpr double kTopKmh = 90;
constexpr double kZoneKmh = 20;

// Metres
constexpr double kRunOut = 30;        // past the goal, for the eye to rest on
constexpr double kClearOfRoad = 4;    // from the middle of its lane
constexpr double kVeering = 25;       // before a goal beside the road
constexpr double kZoneReach = 25;     // either side of a zone's centre
constexpr double kBendChord = 10;     // over which a bend is measured
constexpr double kLayByDetour = 50;   // the most that pulling in adds to a route
constexpr double kSameFacility = 60;  // between a lay-by and the zones that belong to it

Route RequireRoute(const RoadGraph& graph, const LanePoint& from, const LanePoint& to) {
    const std::optional<Route> route = graph.FindRoute(from, to);
    if (!route) throw Error("no road leads there");
    return *route;
}

// The goal comes last. A check that is the goal, or is to be driven past, is left out.
std::vector<LanePoint> StopsOnTheWay(const RoadGraph& graph, const LanePoint& from, const LanePoint& goal) {
    const double direct = RequireRoute(graph, from, goal).length;
    // Sorted by distance from the start, which puts the checks in driving order.
    std::map<double, LanePoint> by_distance;
    for (const Site& site : graph.sites) {
        if (site.kind != SiteKind::kPolice && site.kind != SiteKind::kWeighbridge) continue;
        if (glm::distance(site.stop.position, graph.PositionOf(goal)) < kSameFacility) continue;
        const LanePoint check{site.lane, graph.lanes[site.lane].path.Nearest(site.stop.position)};
        const double there = RequireRoute(graph, from, check).length;
        // With 1000 m direct, a check that makes it 1040 m is visited and one that makes it 1060 m
        // is driven past.
        if (there + RequireRoute(graph, check, goal).length < direct + kLayByDetour) by_distance[there] = check;
    }
    std::vector<LanePoint> stops;
    for (const auto& [distance, check] : by_distance) stops.push_back(check);
    stops.push_back(goal);
    return stops;
}

std::vector<int> LanesTo(const RoadGraph& graph, LanePoint from, const LanePoint& goal) {
    std::vector<int> lanes{from.lane};
    for (const LanePoint& stop : StopsOnTheWay(graph, from, goal)) {
        const Route leg = RequireRoute(graph, std::exchange(from, stop), stop);
        // A leg begins on the lane where the last one ended, so its first lane is dropped: 4, 7
        // and then 7, 9 give 4, 7, 9.
        lanes.insert(lanes.end(), leg.lanes.begin() + 1, leg.lanes.end());
    }
    return lanes;
}

}  // namespace

double ApproachSpeed(double distance, double final_speed) {
    // From v² = u² + 2as: 60 m before a halt allows 12 m/s. A negative distance counts as none and
    // gives the final speed.
    return std::sqrt(Square(final_speed) + 2 * kBraking * std::max(distance, 0.0));
}

Course::Course(const Pose& from, const Goal& goal) {
    const RoadGraph& graph = The<Roads>().Graph();
    const LanePoint start = graph.NearestLane(from.position, from.rotation * kForward);
    std::vector<int> lanes = LanesTo(graph, start, goal.point);
    const auto ferry = std::ranges::find(lanes, LaneKind::kFerry, [&](int id) { return graph.lanes[id].kind; });
    ends_at_ferry_ = ferry != lanes.end();
    // Cuts the ferry and all that follows. Without a ferry this erases nothing.
    lanes.erase(ferry, lanes.end());

    std::vector<double> zones;  // that want the truck slow
    for (std::size_t i = 0; i < lanes.size(); ++i) {
        const Lane& lane = graph.lanes[lanes[i]];
        if (i > 0 && graph.lanes[lanes[i - 1]].kind == LaneKind::kSite && lane.kind != LaneKind::kSite) NoteMerge();
        const double enter = i == 0 ? start.along : 0;
        // Where metre 0 of the lane would lie on the line. A truck that starts 30 m into its first
        // lane gets -30, so a site at metre 50 comes out at 20.
        const double lane_start = line_.Length() - enter;
        for (const Site& site : graph.sites)
            if (site.lane == lanes[i] && site.kind != SiteKind::kSpeedCamera)
                zones.push_back(lane_start + lane.path.Nearest(site.stop.position));
        end_ = lane_start + (ends_at_ferry_ ? lane.path.Length() : goal.point.along);
        Add(lane, enter, lane.path.Length(), goal);
    }
    if (goal.beside_road && !ends_at_ferry_) VeerTo(*goal.beside_road);
    line_.Add(line_.End() + line_.DirectionAt(line_.Length()) * kRunOut);
    // Fills the run-out with the last speed, or drops the surplus when veering has shortened the
    // line.
    speeds_.resize(static_cast<std::size_t>(line_.Length()) + 1, speeds_.back());

    if (goal.kind != Goal::Kind::kHalt) zones.push_back(end_);
    // A reckless drive still slows for zones more than 60 m before the end, but not for those
    // around the goal.
    for (const double zone : zones)
        if (!goal.reckless_speed || zone < end_ - kSameFacility)
            LimitSpeed(zone - kZoneReach, zone + kZoneReach, kZoneKmh);
    SlowForBends();
    BrakeInTime();
}

void Course::Add(const Lane& lane, double from, double to, const Goal& goal) {
    line_.Append(lane.path.Slice(from, to));
    const double kmh = goal.reckless_speed.value_or(std::min<double>(lane.speed_limit, kTopKmh));
    // Only the new metres get this lane's speed. A line of 120.6 m has 121 entries, for metres 0
    // to 120.
    speeds_.resize(static_cast<std::size_t>(line_.Length()) + 1, kmh / kKmhPerMps);
}

// At what is now the end of the line.
void Course::NoteMerge() {
    Merge merge{line_.Length(), line_.PoseAt(line_.Length())};
    // In the frame of the joining point, x is the distance to the side. The loop walks back a
    // metre at a time until that is 4 m, or the line's start is reached.
    const Pose into_road = merge.joins.Inverse();
    while (merge.give_way > 0 && (into_road * line_.At(merge.give_way)).x < kClearOfRoad) merge.give_way -= 1;
    merges_.push_back(merge);
}

void Course::VeerTo(const Vec3& point) {
    line_ = line_.Slice(0, std::max(end_ - kVeering, 0.0));
    line_.Add(point);
    end_ = line_.Length();
}

void Course::LimitSpeed(double from, double to, double kmh) {
    // Speeds are only ever lowered, so zones may overlap and come in any order. A zone that begins
    // before the line is clipped to it.
    for (auto metre = static_cast<std::size_t>(std::max(from, 0.0)); metre < to && metre < speeds_.size(); ++metre)
        speeds_[metre] = std::min(speeds_[metre], kmh / kKmhPerMps);
}

void Course::SlowForBends() {
    for (std::size_t metre = 0; metre < speeds_.size(); ++metre) {
        const auto along = static_cast<double>(metre);
        const double turn =
            AngleBetween(line_.DirectionAt(along - kBendChord / 2), line_.DirectionAt(along + kBendChord / 2));
        // The chord divided by the angle is the radius: 90 degrees over 10 m make 6.4 m, good for
        // about 3 m/s. A straight has no angle to divide by and keeps its speed.
        if (turn > 0) speeds_[metre] = std::min(speeds_[metre], std::sqrt(kCornering * kBendChord / Radians(turn)));
    }
}

void Course::BrakeInTime() {
    // Runs from the end so that each metre sees its successor's final value: before a metre of 5
    // m/s, 5.23 m/s is allowed.
    for (std::size_t metre = speeds_.size() - 1; metre > 0; --metre)
        speeds_[metre - 1] = std::min(speeds_[metre - 1], ApproachSpeed(1, speeds_[metre]));
}

double Course::SpeedAt(double along) const {
    return speeds_[std::min(static_cast<std::size_t>(std::max(along, 0.0)), speeds_.size() - 1)];
}

}  // namespace fw
