/*
 * Turns a finger's circling of the hub into a wheel angle, and that angle into the truck's steer.
 * A press notes the finger's bearing, each drag adds the change in bearing since the last one, and
 * TurnTo clamps the sum and rotates the object. Steer is left for derived classes to call.
 */
#include "game/gameplay/controls/hand_wheel.h"

#include "engine/ui/widget.h"
#include "game/gameplay/main_gameplay.h"
#include "game/vehicle/physics/vehicle_controller.h"

namespace fw {
namespace {

constexpr double kDeadZonePixels = 5;  // around the hub, where a finger's bearing jumps about

// Fastest first, as the first match wins: 60 misses 80 and takes 0.6, and below 25 the whole turn
// gets through.
constexpr struct { double from_speed, share; } kSpeedBands[] = {{80, 0.4}, {50, 0.6}, {25, 0.8}};

}  // namespace

double SteeringShareAt(double speed) {
    for (const auto& band : kSpeedBands)
        if (speed >= band.from_speed) return band.share;
    return 1;
}

void HandWheel::OnCreate() {
    main_ = MainGameplay::Find();
    widget_ = Owner().Require<ui::Widget>();
    widget_->on_press.Connect([this](bool is_down) {
        held_ = is_down;
        finger_bearing_ = BearingOf(widget_->FingerPosition());
    });
    widget_->on_drag.Connect([this](const ui::Finger& finger) { Follow(finger.position); });
}

double HandWheel::BearingOf(const Vec2& pixel) const {
    const Vec2 arm = widget_->FromCenter(pixel);
    return Degrees(std::atan2(arm.x, arm.y));
}

void HandWheel::Follow(const Vec2& pixel) {
    const double bearing = BearingOf(pixel);
    // Near the hub the wheel holds still, but the bearing is noted all the same, so leaving the
    // zone causes no jump.
    if (glm::length(widget_->FromCenter(pixel)) > kDeadZonePixels)
        TurnTo(angle_ + DeltaAngle(finger_bearing_, bearing));
    finger_bearing_ = bearing;
}

void HandWheel::TurnTo(double angle) {
    angle_ = Clamp(angle, -max_angle_, max_angle_);
    Owner().SetLocalEulerAngles({0, 0, -angle_});
}

void HandWheel::Steer() const {
    if (!main_ || !main_->truck) return;
    VehicleController& controls = main_->Controls();
    controls.steer = Lock() * SteeringShareAt(controls.vehicleSpeed);
}

}  // namespace fw
