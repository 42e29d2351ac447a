#include "content/scenery/model.h"
#include "content/traffic/road_furniture.h"
#include "engine/physics/rigid_body.h"
#include "game/world/traffic/road_signal.h"
#include "game/world/traffic/zone_watch.h"

namespace fw {
namespace {

// A driver looks again at each line, for the other may have slowed down or caught up since the last.
constexpr double kLinesAtGap[] = {3.7, 3.2, 2.7};  // metres between the middles of the two lanes
constexpr Vec3 kWatched{24, 8, 220};
constexpr double kSignalBefore = 20;

double Offset(const Path& lane, const Vec3& place) { return glm::distance(lane.At(lane.Nearest(place)), place); }

// How far along the overtaking lane the gap has narrowed to that.
double WhereGapIs(double gap, const Path& overtaking, const Path& joined) {
    double along = overtaking.Length();
    while (along > 0 && Offset(joined, overtaking.At(along)) < gap) along -= 1;
    return along;
}

// One that stands does not count: it may be waiting for the very car that asks.
bool IsInTheWay(const Collider& vehicle, const Object& line, const Path& overtaking, const Path& joined) {
    constexpr double kAhead = 25, kAlongside = 15, kSecondsBehind = 2.5;
    const Vec3& place = vehicle.Owner().Position();
    const double speed = glm::dot(vehicle.Body()->Velocity(), line.Forward());
    const double ahead = line.InverseTransformPoint(place).z;
    return speed > 1 && ahead < kAhead && ahead > -kAlongside - kSecondsBehind * speed &&
           Offset(joined, place) + 1 < Offset(overtaking, place);
}

}  // namespace

void AddMerge(Routes& routes, int overtaking_lane) {
    const Lane& lane = routes.graph.lanes[overtaking_lane];
    const Path& joined = std::ranges::find_if(routes.graph.lanes, [&](const Lane& other) {
                             return other.kind == LaneKind::kMotorway && other.next == lane.next;
                         })->path;
    const double first_line = WhereGapIs(kLinesAtGap[0], lane.path, joined);
    Object& root = MakeZone(NewObject("merge", lane.path.PoseAt(first_line)), "", kWatched);
    AddStopLine(root, tag::kBlinkRight, lane, first_line - kSignalBefore);
    AddStopLine(root, tag::kBlinkStop, lane, first_line + kSignalBefore);

    std::vector<Handle<CheckLane>> checks;
    for (const double gap : kLinesAtGap)
        checks.emplace_back(AddSignal<CheckLane>(routes, root, tag::kLaneCheckStart,
                                                 {overtaking_lane, WhereGapIs(gap, lane.path, joined)}));
    root.Add<ZoneWatch>(tag::IsVehicle).on_visitors = [&lane, &joined, checks](auto visitors) {
        for (CheckLane* check : checks)
            check->occupied = std::ranges::any_of(visitors, [&](const ZoneWatch::Visitor& visitor) {
                return IsInTheWay(*visitor.collider, check->Owner(), lane.path, joined);
            });
    };
}

}  // namespace fw
