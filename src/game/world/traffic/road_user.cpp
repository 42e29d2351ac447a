/*
 * Sees a pooled road user from its entry into an area's count to its return to the pool, updating
 * it each frame and checking its distance every three seconds while it is under way.
 */
#include "game/world/traffic/road_user.h"

#include "engine/core/clock.h"
#include "engine/scene/pool.h"
#include "game/gameplay/main_gameplay.h"
#include "game/world/traffic/traffic_area.h"

namespace fw {
namespace {

constexpr double kSecondsBetweenChecks = 3;

}  // namespace

void RoadUser::Enlist(TrafficArea& area) {
    area_ = area;
    ++area.Alive();
    lastTime_ = Now();
    go_ = true;
    was_stray_ = false;
}

void RoadUser::KillMe() {
    // The flag falls first, so a repeated call cannot lower the area's count twice or despawn the
    // object again.
    if (!std::exchange(go_, false)) return;
    if (area_) area_->DecreaseCars();
    OnKilled();
    Pool::Despawn(Owner());
}

bool RoadUser::IsUnderWay() const { return go_ && area_ && area_->player && !MainGameplay::paused; }

TrafficArea& RoadUser::Area() const { return *area_; }

double RoadUser::DistanceToTarget() const { return area_->DistanceTo(Owner().Position()); }

void RoadUser::OnLateFrame() {
    // The next region's areas get one frame in which to take it over.
    if (IsStray() && std::exchange(was_stray_, true)) return KillMe();
    const bool is_under_way = IsUnderWay();
    if (is_under_way) Update();
    // Some may still despawn for distance during a pause, but LookAround waits until play goes on.
    const bool checks = is_under_way || (checks_while_paused_ && go_ && area_ && area_->player);
    if (!checks || SecondsSince(lastTime_) <= kSecondsBetweenChecks) return;
    lastTime_ = Now();
    if (DistanceToTarget() > despawn_distance) return KillMe();
    if (is_under_way) LookAround();
}

}  // namespace fw
