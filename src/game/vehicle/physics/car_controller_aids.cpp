#include "engine/physics/rigid_body.h"
#include "game/vehicle/physics/car_controller.h"
#include "game/vehicle/physics/drivetrain.h"
#include "game/vehicle/physics/wheel.h"

namespace fw {
namespace {

constexpr double kAssistedShare = 0.2;  // of the correction, in each step
constexpr double kCounterSteer = 0.5;
constexpr double kNegligibleCut = 0.9;
constexpr double kHarmlessSideSlip = 0.1;  // radians

}  // namespace

double CarController::Kmh() const { return velo * kKmhPerMps; }

// Limits the lock as the tyres near their grip, and steers into a slide.
void CarController::SteerAssistance(double dt) {
    double slip = 0;
    for (const Wheel* wheel : axles->allWheels) slip += wheel->lateralSlip;
    slip /= static_cast<double>(axles->allWheels.size());

    steer_timer_ += dt;
    const double limit = Lerp(1, Clamp(1 - std::abs(slip), -1, 1), steer_timer_);
    const double allowed = limit > 0 ? Clamp(steering, -limit, limit) : Sign(slip) * limit * kCounterSteer;
    steering = Lerp(steering, allowed, kAssistedShare);
}

double CarController::DoTCS() const {
    double slip = 0;
    for (const Wheel* wheel : drivetrain->poweredWheels)
        slip = std::max({slip, wheel->longitudinalSlip, std::abs(wheel->lateralSlip)});
    const double allowed = Clamp01(2 - (slip - TCSThreshold));
    return allowed > kNegligibleCut ? 1 : allowed;
}

double CarController::DoESP(double ceiling) const {
    const Vec3 up = Owner().Up();
    const Vec3 velocity = body_->Velocity();
    const Vec3 course = Normalized(velocity - up * glm::dot(velocity, up));
    const double side_slip = std::asin(Clamp01(std::abs(glm::dot(glm::cross(Owner().Forward(), course), up))));
    if (side_slip <= kHarmlessSideSlip) return ceiling;
    return std::max(ceiling - ESPStrength * side_slip, drivetrain->idlethrottle);
}

void CarController::DoABS() {
    for (Wheel* wheel : axles->allWheels) {
        ABSTriggered = -wheel->longitudinalSlip >= 1 + ABSThreshold;
        wheel->brake = ABSTriggered ? 0 : brake;
    }
}

}  // namespace fw
