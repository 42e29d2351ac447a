// How a traffic vehicle finds its way, and decides whether to go on.
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "game/world/traffic/ai_vehicle.h"
#include "game/world/traffic/foresight.h"
#include "game/world/traffic/front_sensor.h"

namespace fw {
namespace {

constexpr double kSecondsBetweenLooks = 0.11;
constexpr int kMostNodesInSight = 24;
constexpr double kMissedWithin = 8;  // metres

}  // namespace

void AI_Vehicle::NavigateTowardsWaypoint() {
    if (HasReached(*curr_waypoint_)) PassWaypoint();
    if (SecondsSince(last_look_) > kSecondsBetweenLooks) WatchTheRoad();
    inputSteer_ = front_trigger->IsHeld() ? 0 : SideValue(Owner().WorldPose(), curr_waypoint_->position);
    demand_ = DecideDemand();
}

// One that was narrowly missed counts too, or the vehicle would circle it.
bool AI_Vehicle::HasReached(const Waypoint& node) const {
    const double on_open_road = zone_ == SpeedZone::kHighway ? habits_.reach_on_highway : habits_.reach;
    const double radius = node.is_intersection ? habits_.reach_in_intersection : on_open_road;
    const Vec2 offset = OnMap(node.position - Owner().Position());
    const bool is_behind = glm::dot(offset, OnMap(Owner().Forward())) < 0;
    return glm::length(offset) < (is_behind ? kMissedWithin : radius);
}

void AI_Vehicle::PassWaypoint() {
    if (curr_waypoint_->Branches()) {
        if (!chosen_branch_) ChooseBranch(*curr_waypoint_);
        curr_waypoint_ = std::exchange(chosen_branch_, nullptr);
        slowdown_on_turn_ = false;
        OnBranchTaken();
    } else {
        curr_waypoint_ = curr_waypoint_->FirstNext();
        SlowDownOnTurn();
    }
    if (curr_waypoint_->Branches()) ChooseBranch(*curr_waypoint_);
    zone_ = curr_waypoint_->zone;
}

void AI_Vehicle::ChooseBranch(const Waypoint& fork) {
    chosen_branch_ = The<SharedRandom>().Pick(fork.waypoints_next);
    if (!MayTake(*chosen_branch_)) chosen_branch_ = fork.FirstNext();
    OnBranchChosen(*chosen_branch_);
}

void AI_Vehicle::SlowDownOnTurn() {
    const auto plain_next = [](const Waypoint* node) {
        return node && node->FirstNext() && !node->FirstNext()->is_intersection ? node->FirstNext() : nullptr;
    };
    if (const Waypoint* ahead = plain_next(plain_next(curr_waypoint_)))
        slowdown_on_turn_ = IsTurn(SideValue(Owner().WorldPose(), ahead->position));
}

// Past a fork at which it has yet to choose, it looks down the straightest branch.
void AI_Vehicle::WatchTheRoad() {
    last_look_ = Now();
    Foresight look({front_trigger->Owner().Position(), Owner().Rotation()}, half_width, current_speed_);
    const Waypoint* node = curr_waypoint_;
    for (int seen = 0; node && seen < kMostNodesInSight; ++seen) {
        const bool looks_on = look.Reach(node->position);
        look.MindLimit(node->speed_limit);
        for (const Waypoint::StopLine& line : node->stop_lines) look.MindSignal(line.signal, line.offset);
        if (!looks_on) break;
        node = node == curr_waypoint_ && chosen_branch_ ? chosen_branch_ : node->FirstNext();
    }
    safe_speed_ = look.SafeSpeed();
}

// Two that stand nose to nose in a junction would wait for ever. Whichever loses patience first makes room.
void AI_Vehicle::ConsiderBackingOff() {
    constexpr double kLeastWait = 5, kMeanFurtherWait = 3, kBacking = 3, kGivingWay = 5;  // seconds
    if (SecondsStanding() < kLeastWait || SecondsSince(gives_way_until_) < kLeastWait) return;
    if (RandomReal(0, kMeanFurtherWait) > DeltaTime() || !IsClearBehind()) return;
    backs_until_ = Now() + kBacking;
    gives_way_until_ = Now() + kGivingWay;
}

bool AI_Vehicle::IsClearBehind() const {
    constexpr double kEyeHeight = 0.9, kRoom = 0.5;  // metres
    const double reach = front_trigger->Owner().LocalPosition().z + kRoom;
    return !SphereCast(Owner().Position() + kUp * kEyeHeight, half_width, -Owner().Forward(), reach, kInTheWay);
}

// Signals are passed only when nothing else holds the vehicle, or it would leave on red after waiting on green.
Demand AI_Vehicle::DecideDemand() {
    const bool obstacle = front_trigger->IsOccupied() || safe_speed_ < kAsGoodAsStanding;
    if (obstacle) front_trigger->RecallSignals();
    if (obstacle && curr_waypoint_->is_intersection) ConsiderBackingOff();
    if (Now() < gives_way_until_) return Now() < backs_until_ && IsClearBehind() ? Demand::kBack : Demand::kStop;
    if (obstacle || front_trigger->IsHeld() || IsOverturned()) return Demand::kStop;
    front_trigger->PassSignals();
    if (slowdown_on_turn_) return Demand::kTurn;
    return slowdown_on_intersection_ ? Demand::kIntersection : Demand::kFull;
}

}  // namespace fw
