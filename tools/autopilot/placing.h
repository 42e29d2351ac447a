// Moving the driven rig without driving it. The region under it takes the place of the loaded one.
#pragma once

#include <functional>

#include "game/world/road_graph.h"

namespace fw {

class MainGameplay;

// Each calls `run_frame` until the ground is there.
void PlaceOnGround(MainGameplay& main, const Vec2& on_map, double heading, const std::function<void()>& run_frame);
// So many metres back along the road.
void PlaceBefore(MainGameplay& main, LanePoint point, double metres, const std::function<void()>& run_frame);

}  // namespace fw
