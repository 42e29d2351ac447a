/*
 * Turns a point to reach and a speed to keep into steering and pedal values. The constructor
 * measures the truck once, and the later methods work from those lengths in the truck's own space.
 * Steering runs from a point to a curvature, to a wheel angle, to a share of full lock, and then
 * leaves through whichever input the stored driving mode calls for. The pedals are written
 * straight to the controls.
 */
#include "autopilot/hands_and_feet.h"

#include "engine/core/error.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/gameplay/controls/driving_controls.h"
#include "game/gameplay/main_gameplay.h"
#include "game/profile/level.h"
#include "game/vehicle/physics/vehicle_controller.h"
#include "game/vehicle/physics/wheel.h"
#include "game/vehicle/vehicle.h"

namespace fw {
namespace {

// Of a pedal's travel, for each m/s that the speed is off.
constexpr double kGasGain = 0.8;
constexpr double kBrakeGain = 0.9;

// m/s
constexpr double kCreep = 0.2;  // what is slower than this is standing
constexpr double kWalkingPace = 1;
constexpr double kTownPace = 10;

}  // namespace

HandsAndFeet::HandsAndFeet(MainGameplay& main) : main_(main) {
    if (Level::GetGear() != 0 || StoredDrivingMode() == DrivingMode::RealMode)
        throw Error("the autopilot can only drive an automatic");
    const Object& truck = main.truck->Owner();
    const Axles& axles = *main.Controls().axles;
    const auto place_of = [&](const Wheel* wheel) { return truck.InverseTransformPoint(wheel->Owner().Position()).z; };
    // Relies on allWheels listing the front axle's wheels first, so that what follows them is the
    // rear.
    const auto rear_wheels = std::span(axles.allWheels).subspan(axles.frontAxle.wheels.size());
    // A plain average over the wheels: rear axles at -2 and -3 give -2.5.
    for (const Wheel* wheel : rear_wheels) rear_axle_.z += place_of(wheel) / static_cast<double>(rear_wheels.size());
    wheelbase_ = place_of(axles.frontAxle.leftWheel) - rear_axle_.z;
    const auto& outline = truck.Require<BoxCollider>("sensor");
    nose_ = outline.Center().z + outline.Size().z / 2 - rear_axle_.z;
    full_lock_ = axles.frontAxle.maxSteeringAngle;
}

Vec3 HandsAndFeet::RearAxle() const { return main_->truck->Owner().TransformPoint(rear_axle_); }

double HandsAndFeet::Speed() const { return main_->truck->rigidbody->Speed(); }

void HandsAndFeet::GetReady(AutoGear gear) {
    Vehicle& truck = *main_->truck;
    if (!truck.engine_on && truck.current_fuel_left > 0) main_->StartStopEngine(true);
    if (truck.handbrake) truck.Handbrake();
    const int engaged = truck.drivetrain->gear;
    // Reverse has to match exactly, while any forward gear will do, so a truck already in fourth
    // is not switched again.
    if (gear == AutoGear::kReverse ? engaged != kGearReverse : engaged < kGearFirst) main_->AutoGearSwitch(gear);
}

void HandsAndFeet::SteerThrough(const Vec3& point) {
    const Vec2 aim = OnMap(main_->truck->Owner().InverseTransformPoint(point) - rear_axle_);
    // The circle that leaves the rear axle straight ahead and meets the point. For 1 m aside and
    // 10 m ahead it is 2 / 101, or a radius of about 50 m. The point must not be the rear axle
    // itself, as its squared distance is the divisor.
    const double curvature = 2 * aim.x / glm::dot(aim, aim);
    Steer(Degrees(std::atan((curvature + Understeer(curvature)) * wheelbase_)) / full_lock_);
}

// By how much the truck turns less than it should: one with several rear axles pushes straight on.
double HandsAndFeet::Understeer(double curvature) const {
    const RigidBody& body = *main_->truck->rigidbody;
    const double speed = glm::dot(body.Velocity(), body.Owner().Forward());
    // Yaw rate over speed is the curvature really driven. If 0.05 is wanted and the truck yaws 0.2
    // rad/s at 5 m/s, it drives 0.04, and the missing 0.01 is added. The lower bound keeps the
    // divisor away from zero and leaves reversing uncorrected, since the speed is negative there.
    return speed > kWalkingPace && speed < kTownPace ? curvature - body.AngularVelocity().y / speed : 0;
}

void HandsAndFeet::Steer(double lock) {
    VehicleController& controls = main_->Controls();
    const double travel = Clamp(lock / controls.SteeringReach(), -1, 1);
    if (StoredDrivingMode() == DrivingMode::Tilt) {
        The<Input>().Post(input_event::Accelerometer{{travel, 0}});
    } else if (StoredDrivingMode() == DrivingMode::OnScreenWheel) {
        // Travel starts at the edge of the dead zone, so that a slight turn is not swallowed by
        // it.
        The<Input>().Post(
            input_event::Stick{"Left X", Sign(travel) * Lerp(Input::kStickDeadZone, 1, std::abs(travel))});
    } else {
        controls.steer = Clamp(lock, -1, 1);
    }
}

void HandsAndFeet::HoldSpeed(double speed) {
    if (speed < kCreep) return Press(0, 1);
    const double lacking = speed - Speed();
    // At most one pedal is pressed: 1 m/s too slow gives 0.8 gas, 1 m/s too fast gives 0.9 brake.
    // Speed() has no sign, so this holds in reverse too.
    Press(Clamp01(lacking * kGasGain), Clamp01(-lacking * kBrakeGain));
}

void HandsAndFeet::Press(double gas, double brake) {
    // Leaves both pedals as they were, even when LetGo asks for zero.
    if (main_->isSlowedDown) return;
    main_->Controls().gas = gas;
    main_->Controls().brakeValue = brake;
}

void HandsAndFeet::LetGo() {
    Steer(0);
    Press(0, 0);
}

}  // namespace fw
