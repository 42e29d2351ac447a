/*
 * Each frame takes the steering from the finger or else from the input axis, and turns the wheel
 * towards it at a limited rate.
 */
#include "game/gameplay/controls/touch_steering_wheel.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"

namespace fw {
namespace {

constexpr double kReturnSpeed = 450;  // degrees a second

}  // namespace

void TouchSteeringWheel::OnFrame() {
    x_axis_ = IsHeld() ? Lock() : The<Input>().Axis("TurnWheel");
    TurnTo(MoveTowards(Angle(), x_axis_ * kMaxSteeringAngle, kReturnSpeed * DeltaTime()));
    Steer();
}

void TouchSteeringWheel::OnDisable() {
    x_axis_ = 0;
    TurnTo(0);
}

}  // namespace fw
