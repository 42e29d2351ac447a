/*
 * Gives the shared vehicle logic a two-wheeled body. The base class works out angle, torque and
 * braking in its step, and Steer and Drive pass them on to one front and one rear wheel collider.
 * Update then picks the rider's animation from the speed that came out.
 */
#include "game/world/traffic/ai_bike.h"

#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/animator.h"
#include "game/world/traffic/barrier.h"
#include "game/world/traffic/traffic_tags.h"

namespace fw {
namespace {

constexpr double kFootDownBelow = 1;  // m/s
constexpr double kTurnRate = 2;       // of the body towards the node, each second

}  // namespace

AI_Bike::AI_Bike()
    : AI_Vehicle({.reach_in_intersection = 4,
                  .reach_on_highway = 1.5,
                  .reach = 3,
                  .town_torque = 5000,
                  .highway_torque = 15000,
                  .brake_torque = 200,
                  .loudest = 1,
                  .shadowless_up_to = 2,
                  .silent_from = 0}) {}

// Turning the body to the node is also what keeps it upright.
void AI_Bike::Steer(double angle) {
    front_wheels.front()->steer_angle = angle;
    // The opposite angle at the rear makes the bike turn more tightly.
    rear_wheels.front()->steer_angle = -angle;
    // Below 1 m/s, or with the negative speed of backing, the target is its own heading, so a
    // standing bike does not swivel towards the node.
    const Vec3 way = Speed() > kFootDownBelow ? curr_waypoint_->position - Owner().Position() : Owner().Forward();
    // With a step of 0.02 s this covers 2 * 0.02 = 4% of the remaining turn.
    Owner().SetRotation(Slerp(Owner().Rotation(), LookRotation(way), kTurnRate * DeltaTime()));
}

void AI_Bike::Drive(double motor_torque, double brake_torque) {
    rear_wheels.front()->motor_torque = motor_torque;
    front_wheels.front()->brake_torque = rear_wheels.front()->brake_torque = brake_torque;
}

void AI_Bike::Update() {
    AI_Vehicle::Update();
    const char* state = Speed() < kFootDownBelow ? "scooter_stop" : "scooter";
    // Without the IsIn test the fade would be started again in every frame.
    if (driver_animator && !driver_animator->IsIn(state)) driver_animator->CrossFade(state, 0.1);
}

void AI_Bike::OnTriggerExit(Collider& other) {
    if (other.Owner().tag == tag::kBarrier) other.Owner().Require<Barrier>().Close();
}

}  // namespace fw
