/*
 * Turns a name into a goal: a point on a lane, and the kind of ending the autopilot should expect
 * there. FindGoal tries the fixed words first, then the cities, and takes anything else for the
 * tag of a trigger zone. The job and the trailer decide whether the fixed words make sense at the
 * moment; if not, an Error says so.
 */
#include "autopilot/goal.h"

#include "engine/core/error.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/gameplay/main_gameplay.h"
#include "game/profile/company.h"
#include "game/vehicle/vehicle.h"
#include "game/world/map.h"

namespace fw {
namespace {

// Metres
constexpr double kTruckHalfWidth = 1.2;
constexpr double kAsidePenalty = 100;  // so that of two booths side by side the one in the truck's lane is taken

LanePoint LaneAt(const Pose& pose) { return The<Roads>().Graph().NearestLane(pose.position, pose.rotation * kForward); }

Goal WaitingTrailer(const MainGameplay& main) {
    if (!main.current_job || main.truck->trailer) throw Error("no trailer is waiting");
    const RoadGraph& graph = The<Roads>().Graph();
    const Company& company = *main.current_job->company;
    const int lane = graph.YardOf(company.current_city->id, company.id).pull_in_lane;
    // The end of the pull-in lane: the truck halts there and then backs up to the trailer.
    return {Goal::Kind::kTrailer, {lane, graph.lanes[lane].path.Length()}};
}

Goal Destination(const MainGameplay& main) {
    if (!main.current_job || !main.truck->trailer) throw Error("there is nothing to deliver");
    const RoadGraph& graph = The<Roads>().Graph();
    const Yard& yard = graph.YardOf(main.current_job->dest_city_id, main.current_job->dest_company_id);
    return {Goal::Kind::kBay, {yard.bay_lane, graph.lanes[yard.bay_lane].path.Nearest(yard.bay.position)}};
}

// Behind the warehouse, where the lane to the bay begins.
Goal DestinationYard(const MainGameplay& main) { return {Goal::Kind::kHalt, {Destination(main).point.lane, 0}}; }

Goal ZoneGoal(const Collider& zone) {
    const Bounds bounds = zone.WorldBounds();
    Goal goal{Goal::Kind::kZone, LaneAt({bounds.Center(), zone.Owner().Rotation()}), zone.Owner().tag};
    const Vec3 on_lane = The<Roads>().Graph().PositionOf(goal.point);
    // Measured from a metre above the lane. A zone further off than half a truck's width would be
    // missed by staying in lane, so the goal gets a point beside the road, at the lane's height.
    if (bounds.DistanceTo(on_lane + kUp) > kTruckHalfWidth)
        goal.beside_road = AtHeight(OnMap(bounds.Center()), on_lane.y);
    return goal;
}

// By road. A zone in which the truck stands cannot be entered, and is passed over.
Goal NearestZone(const Pose& truck, std::string_view tag) {
    const LanePoint start = LaneAt(truck);
    std::map<double, Goal> by_distance;
    for (const Collider* zone : FindAll<Collider>()) {
        if (zone->Owner().tag != tag || !zone->Owner().IsActiveInHierarchy()) continue;
        if (zone->WorldBounds().Contains(truck.position + kUp)) continue;
        const Goal goal = ZoneGoal(*zone);
        // A zone that no road reaches is skipped. The penalty counts in the order alone: a booth
        // 500 m away in the lane beats one at 450 m beside it, which counts as 550.
        if (const std::optional<Route> route = The<Roads>().Graph().FindRoute(start, goal.point))
            by_distance.emplace(route->length + (goal.beside_road ? kAsidePenalty : 0), goal);
    }
    if (by_distance.empty()) throw Error("\"{}\" is neither a city nor the tag of a zone in this region", tag);
    return by_distance.begin()->second;
}

}  // namespace

Goal FindGoal(const MainGameplay& main, std::string_view name) {
    if (name == "trailer") return WaitingTrailer(main);
    if (name == "destination") return Destination(main);
    if (name == "yard") return DestinationYard(main);
    // Cities come before zones, so a tag that equals a city's name cannot be reached by it.
    for (const City* city : main.cities)
        if (CityName(city->id) == name)
            return {Goal::Kind::kHalt, LaneAt(city->Owner().Require<Map>().init_spawn->WorldPose())};
    return NearestZone(main.truck->Owner().WorldPose(), name);
}

}  // namespace fw
