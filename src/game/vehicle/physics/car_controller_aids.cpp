#include "engine/physics/rigid_body.h"
#include "game/vehicle/physics/axles.h"
#include "game/vehicle/physics/car_controller.h"
#include "game/vehicle/physics/car_dynamics.h"
#include "game/vehicle/physics/drivetrain.h"
#include "game/vehicle/physics/wheel.h"

namespace fw {
namespace {

// Scaled by the step, it takes back four fifths of what the limit changed in each step.
constexpr double kCorrectionHeldBack = 40;
constexpr double kCounterSteer = 0.5;
constexpr double kNegligibleCut = 0.9;
constexpr double kHarmlessSideSlip = 0.1;  // radians

}  // namespace

// Limits the lock as the tyres near their grip, and steers into a slide. The limit fades in over a second.
void CarController::SteerAssistance(double dt) {
    double slip = 0;
    for (const Wheel* wheel : axles->allWheels) slip += wheel->lateralSlip;
    slip /= static_cast<double>(axles->allWheels.size());

    maxSteer = Clamp(1 - std::abs(slip), -1, 1);
    if (steerTimer <= 1) {
        steerTimer += dt;
        maxSteer = (1 - steerTimer) + steerTimer * maxSteer;
    }
    const double old_steering = steering;
    steering = maxSteer > 0 ? Clamp(steering, -maxSteer, maxSteer) : Sign(slip) * maxSteer * kCounterSteer;
    // Of the correction, only a share is made in each step.
    const double steering_velo = steering - old_steering;
    steering += steering_velo * (dynamics_->fixedTimeStepScalar * -kCorrectionHeldBack) * dt;
}

void CarController::DoTCS() {
    double slip = 0;
    for (const Wheel* wheel : drivetrain->poweredWheels)
        slip = std::max({slip, wheel->longitudinalSlip, std::abs(wheel->lateralSlip)});
    const double excess = slip - TCSThreshold - externalTCSThreshold;
    if (excess <= 1) return;
    maxThrottle = Clamp(2 - excess, 0, 1);
    if (maxThrottle > kNegligibleCut)
        maxThrottle = 1;
    else
        TCSTriggered = true;
}

// Brakes the front wheel on the inside of a slide, and takes back the throttle.
void CarController::DoESP() {
    if (velo <= 1) return;
    const Vec3 up = Owner().Up();
    const Vec3 velocity = body_->Velocity();
    const Vec3 course = Normalized(velocity - up * glm::dot(velocity, up));
    const double side_slip = std::asin(Clamp(glm::dot(glm::cross(Owner().Forward(), course), up), -1, 1));
    if (std::abs(side_slip) <= kHarmlessSideSlip) return;
    Wheel* wheel = side_slip < 0 ? axles->frontAxle.leftWheel : axles->frontAxle.rightWheel;
    if (wheel) wheel->brake = Clamp01(wheel->brake + std::abs(side_slip) * ESPStrength);
    maxThrottle = std::max(maxThrottle - ESPStrength * std::abs(side_slip), drivetrain->idlethrottle);
    ESPTriggered = true;
}

void CarController::DoABS() {
    for (Wheel* wheel : axles->allWheels) {
        ABSTriggered = -wheel->longitudinalSlip >= 1 + ABSThreshold;
        wheel->brake = ABSTriggered ? 0 : brake;
    }
}

}  // namespace fw
