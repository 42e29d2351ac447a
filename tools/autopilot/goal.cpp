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

LanePoint LaneAt(const Pose& pose) { return The<Roads>().Graph().NearestLane(pose.position, pose.rotation * kForward); }

Goal WaitingTrailer(const MainGameplay& main) {
    if (!main.current_job || main.truck->trailer) throw Error("no trailer is waiting");
    const RoadGraph& graph = The<Roads>().Graph();
    const Company& company = *main.current_job->company;
    const int lane = graph.YardOf(company.current_city->id, company.id).pull_in_lane;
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

// By road. A zone in which the truck stands cannot be entered, and is passed over.
Goal NearestZone(const Pose& truck, std::string_view tag) {
    const LanePoint start = LaneAt(truck);
    LanePoint nearest;
    double least_distance = INFINITY;
    for (const Collider* zone : FindAll<Collider>()) {
        if (zone->Owner().tag != tag || !zone->Owner().IsActiveInHierarchy()) continue;
        const Bounds bounds = zone->WorldBounds();
        if (bounds.Contains(truck.position + kUp)) continue;
        const LanePoint point = LaneAt({bounds.Center(), zone->Owner().Rotation()});
        const std::optional<Route> route = The<Roads>().Graph().FindRoute(start, point);
        if (!route || route->length >= least_distance) continue;
        least_distance = route->length;
        nearest = point;
    }
    if (nearest.lane == kNoId) throw Error("\"{}\" is neither a city nor the tag of a zone in this region", tag);
    return {Goal::Kind::kZone, nearest, std::string(tag)};
}

}  // namespace

Goal FindGoal(const MainGameplay& main, std::string_view name) {
    if (name == "trailer") return WaitingTrailer(main);
    if (name == "destination") return Destination(main);
    if (name == "yard") return DestinationYard(main);
    for (const City* city : main.cities)
        if (CityName(city->id) == name)
            return {Goal::Kind::kHalt, LaneAt(city->Owner().Require<Map>().init_spawn->WorldPose())};
    return NearestZone(main.truck->Owner().WorldPose(), name);
}

}  // namespace fw
