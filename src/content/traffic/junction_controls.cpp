/*
 * Builds the trigger zones that rule one junction. Each approach gets a line for its light and
 * another for the wait until the junction is clear, plus a third where people cross on foot. Zone
 * watches in the middle and on the zebras then change the state of those lines as visitors come
 * and go. The approaches' order is shared by the lights and the checks, so an index means the same
 * approach throughout.
 */
#include "content/scenery/model.h"
#include "content/traffic/road_furniture.h"
#include "content/traffic/signal_masts.h"
#include "content/world/plan/road.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "game/layers.h"
#include "game/world/traffic/semafor.h"
#include "game/world/traffic/zone_watch.h"

namespace fw {
namespace {

using Visitors = std::span<const ZoneWatch::Visitor>;

constexpr double kPastPaint = 0.5;  // so that a truck that stops right on the line has not crossed it
constexpr double kZoneHeight = 4;

// The result lies beyond the lane's end, which AddStopLine allows for.
LanePoint LineOf(const RoadGraph& graph, const Approach& approach) {
    return {approach.lane, graph.lanes[approach.lane].path.Length() + kPastPaint};
}

// Gives an index rather than the approach, because the caller compares it with positions in its
// list of checks.
std::size_t NearestApproach(const Junction& junction, const Vec3& place) {
    const auto distance = [&](const Approach& approach) { return glm::distance(approach.stop_line.position, place); };
    return std::ranges::min_element(junction.approaches, {}, distance) - junction.approaches.begin();
}

// The lights allow no time for a junction to empty, so each approach waits for those who came by another.
void KeepJunctionClear(Routes& routes, Object& root, const Junction& junction) {
    // The watched sphere ends this far short of the nearest line, so those who wait there are not
    // counted as inside. With the nearest line at 12 m the radius is 9.5 m.
    constexpr double kInsideLines = 2.5;
    constexpr double kOnItsWayOut = 3;  // metres past the middle
    constexpr double kUnderWay = 3;     // m/s
    std::vector<Handle<CheckLane>> checks;
    double radius = INFINITY;
    for (const Approach& approach : junction.approaches) {
        checks.emplace_back(AddSignal<CheckLane>(routes, root, tag::kLaneCheckStart, LineOf(routes.graph, approach)));
        radius = std::min(radius, glm::distance(approach.stop_line.position, junction.centre) - kInsideLines);
    }
    // A second pass, since all the checks must exist before they can be linked.
    for (CheckLane* check : checks)
        for (CheckLane* other : checks)
            if (other != check) check->rivals.emplace_back(other);

    Object& inside = root.AddChild("inside");
    inside.SetLayer(kLayerZones);
    inside.Add<SphereCollider>(radius).SetTrigger();
    // The junction is held by reference, so the road graph must outlive this object.
    inside.Add<ZoneWatch>(tag::IsVehicle).on_visitors = [&junction, checks](Visitors visitors) {
        // Each report is worked out afresh, so an empty one frees every approach.
        for (CheckLane* check : checks) check->occupied = false;
        for (const ZoneWatch::Visitor& visitor : visitors) {
            const Object& vehicle = visitor.collider->Owner();
            // Metres beyond the middle along the vehicle's own heading, negative while it still
            // approaches.
            const double past_middle = glm::dot(vehicle.Position() - junction.centre, vehicle.Forward());
            const bool is_leaving = past_middle > kOnItsWayOut && visitor.collider->Body()->Speed() > kUnderWay;
            if (is_leaving && vehicle.tag == tag::kTraffic) continue;  // there is no telling where the player will go
            // Judged by where it came in, as its present place may be nearer to another approach.
            const std::size_t own = NearestApproach(junction, visitor.entered_at);
            // A vehicle from approach 0 of four blocks 1, 2 and 3 but not those behind it. Two
            // from different approaches block all four.
            for (std::size_t i = 0; i < checks.size(); ++i) checks[i]->occupied |= i != own;
        }
    };
}

void GuardZebra(Routes& routes, Object& root, const Approach& approach) {
    const Handle<Object> line =
        AddSignal<TrecerePietoni>(routes, root, tag::kNone, LineOf(routes.graph, approach)).Owner();
    Object& zebra = root.AddChild("zebra");
    zebra.SetPose({(approach.crossing_left + approach.crossing_right) / 2, approach.stop_line.rotation});
    MakeZone(zebra, "", {2 * kStreetSection.edge, kZoneHeight, 3});
    zebra.Add<ZoneWatch>([](std::string_view tag) { return tag == tag::kHuman; }).on_visitors =
        [line](Visitors people) { line->tag = people.empty() ? tag::kNone : tag::kZebraStop; };
}

}  // namespace

Object& AddStopLine(Object& parent, std::string_view tag, const Lane& lane, double along) {
    constexpr Vec3 kSize{2.4, kZoneHeight, 0.4};  // clear of a rig that swings wide in the other lane
    Object& line = parent.AddChild("stop_line");
    // The overshoot past the lane's end is added by hand: on an 80 m lane, 80.5 gives 0.5 plus
    // half the depth, 0.7 m.
    line.SetPose(Moved(lane.path.PoseAt(along), 0, std::max(0.0, along - lane.path.Length()) + kSize.z / 2));
    return MakeZone(line, std::string(tag), kSize);
}

void AddJunctionControls(Routes& routes, int junction_id) {
    const Junction& junction = routes.graph.junctions[junction_id];
    Object& root = NewObject("junction", {junction.centre});
    auto& lights = root.Add<Semafor>();
    for (int i = 0; i < std::ssize(junction.approaches); ++i) {
        const Approach& approach = junction.approaches[i];
        lights.semafoare.emplace_back(
            AddSignal<SemaforPart>(routes, root, tag::kLightOff, LineOf(routes.graph, approach)));
        if (IsCrossedOnFoot(junction_id, i)) GuardZebra(routes, root, approach);
    }
    KeepJunctionClear(routes, root, junction);
    // The masts come last because they are handed the lights, which the loop above has filled.
    if (IsDrawing()) AddSignalMasts(root, routes.graph, junction, lights);
}

}  // namespace fw
