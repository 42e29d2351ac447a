/*
 * Sets the rig down somewhere else in a fixed order: the region is brought in, the ground is found
 * by rays from above, the rig is laid on its slope, and the camera and minimap catch up. Going
 * back along the road first walks the lane graph against its direction, then takes the same path.
 */
#include "autopilot/placing.h"

#include "engine/core/error.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "game/cameras/camera_controller.h"
#include "game/gameplay/main_gameplay.h"
#include "game/layers.h"
#include "game/vehicle/physics/rig.h"
#include "game/vehicle/vehicle.h"
#include "game/world/load_new_map.h"
#include "game/world/regions.h"

namespace fw {
namespace {

// Metres
constexpr double kSky = 1000;
constexpr double kRigLength = 10;  // over which the slope is measured
constexpr double kLift = 0.1;

void BringRegion(MainGameplay& main, int region, const std::function<void()>& run_frame) {
    // Another loaded region is exchanged for the wanted one. Frames then run until the flag drops,
    // because the caller looks for the ground right afterwards.
    for (int loaded = 1; loaded <= kRegionCount; ++loaded)
        if (loaded != region && The<Scenes>().IsLoaded(RegionScene(loaded)))
            SwitchRegion(RegionScene(loaded), RegionScene(region));
    while (main.doItOnce) run_frame();
}

Vec3 GroundAt(const Vec2& on_map) {
    // Starts 1000 m up and reaches 1000 m below zero, and meets nothing but the road layer.
    const auto hit = Raycast(AtHeight(on_map, kSky), -kUp, 2 * kSky, LayerBit(kLayerRoads));
    if (!hit) throw Error("there is no ground at {:.0f} {:.0f}", on_map.x, on_map.y);
    return hit->point;
}

// Of the lanes that lead into this one, that which turns least.
int LaneBefore(const RoadGraph& graph, int lane) {
    int best = kNoId;
    double least_turn = INFINITY;
    // Lanes name their successors and not their predecessors, so the whole graph is searched.
    for (int id = 0; id < std::ssize(graph.lanes); ++id) {
        const Lane& before = graph.lanes[id];
        const bool is_driven = before.kind != LaneKind::kFerry && before.kind != LaneKind::kOvertaking;
        if (!is_driven || std::ranges::count(before.next, lane) == 0) continue;
        // Compares the earlier lane's chord, from start to end, with the direction in which this
        // lane sets out.
        const double turn =
            AngleBetween(before.path.End() - before.path.Start(), graph.lanes[lane].path.DirectionAt(0));
        // Of equal turns the lowest id stays, which keeps the choice the same from run to run.
        if (turn >= least_turn) continue;
        least_turn = turn;
        best = id;
    }
    if (best == kNoId) throw Error("the road does not go back so far");
    return best;
}

}  // namespace

void PlaceOnGround(MainGameplay& main, const Vec2& on_map, double heading, const std::function<void()>& run_frame) {
    const RoadGraph& graph = The<Roads>().Graph();
    BringRegion(main, graph.lanes[graph.NearestLane(AtHeight(on_map, 0)).lane].region, run_frame);

    const Vec3 front = GroundAt(on_map);
    const Vec3 back = GroundAt(on_map - OnMap(Yaw(heading) * kForward) * kRigLength);
    // Facing from the back point to the front one gives the pitch as well as the heading: a back
    // point 1 m lower over 10 m tilts the rig up by about 6 degrees.
    PlaceRig(main.truck->Owner(), {front + kUp * kLift, LookRotation(front - back)});
    main.main_camera->RescueRefresh();
    main.RecalculateMinimap();
}

void PlaceBefore(MainGameplay& main, LanePoint point, double metres, const std::function<void()>& run_frame) {
    const RoadGraph& graph = The<Roads>().Graph();
    // The step adds the length of the lane just entered. From 30 m along, going back 100 m gives
    // -70; a 50 m lane before it makes that -20, and a 60 m one before that 40, where it stops.
    for (point.along -= metres; point.along < 0; point.along += graph.lanes[point.lane].path.Length())
        point.lane = LaneBefore(graph, point.lane);
    const Path& path = graph.lanes[point.lane].path;
    PlaceOnGround(main, OnMap(path.At(point.along)), HeadingOf(path.DirectionAt(point.along)), run_frame);
}

}  // namespace fw
