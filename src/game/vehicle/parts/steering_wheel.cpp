/*
 * Eases the cab's wheel towards the controller's steering times the lock.
 */
#include "game/vehicle/parts/steering_wheel.h"

#include "engine/core/clock.h"
#include "engine/scene/object.h"
#include "game/vehicle/physics/car_controller.h"

namespace fw {
namespace {

constexpr double kFollowRate = 5;  // shares of the remaining turn a second

}  // namespace

SteeringWheel::SteeringWheel(CarController& controller, double lock) : controller_(controller), lock_(lock) {}

void SteeringWheel::OnStart() { rest_ = Owner().LocalRotation(); }

void SteeringWheel::OnFrame() {
    // A frame of 0.02 s covers 5 * 0.02 = 0.1 of what remains.
    turn_ = Lerp(turn_, controller_->steering * lock_, kFollowRate * DeltaTime());
    // Built from the rest pose each time, so rounding errors do not add up.
    Owner().SetLocalRotation(rest_ * Euler(0, 0, turn_));
}

}  // namespace fw
