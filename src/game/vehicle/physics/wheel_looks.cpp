/*
 * Turns a wheel's motion into its visible spin, skid marks and smoke. MeasureSliding stores two
 * slip speeds: CalcSkidmarks reads slipVelo and CalcSkidSmoke reads smoke_velo_, so both depend on
 * its latest result. OnFrame runs the smoke and moves the models, and leaves measuring and marks
 * to other callers.
 */
#include "engine/core/clock.h"
#include "engine/physics/rigid_body.h"
#include "game/vehicle/physics/car_dynamics.h"
#include "game/vehicle/physics/wheel.h"

namespace fw {
namespace {

constexpr double kMarkingSlipSpeed = 4;  // m/s
constexpr double kFullMarkRange = 15;    // m/s more
constexpr double kSmokeScatter = 0.1;    // m

// Gives 0 at 4 m/s, 0.5 at 11.5 and 1 at 19, and keeps growing beyond that.
double SkidAmount(double slip_speed) { return (slip_speed - kMarkingSlipSpeed) / kFullMarkRange; }

}  // namespace

void Wheel::OnFrame() {
    if (!IsRolling() || DeltaTime() == 0) return;
    CalcSkidSmoke();
    CalcWheelMovement();
}

void Wheel::CalcWheelMovement() {
    spin_angle_ = Repeat(spin_angle_ + angularVelocity * DeltaTime(), kTau);
    // The next angle builds on this one, so a single NaN would otherwise stay for good.
    if (!std::isfinite(spin_angle_)) spin_angle_ = 0;
    const Pose hub{kUp * (compression - axle_.suspensionTravel) / Owner().WorldScale().y,
                   Yaw(axle_.maxSteeringAngle * steering)};
    if (model) model->SetLocalPose({hub.position, hub.rotation * glm::angleAxis(spin_angle_, kRight)});
    if (caliperModel) caliperModel->SetLocalPose(hub);
}

void Wheel::MeasureSliding(const Footing& footing) {
    const double forward = wheelTireVelo - footing.road_speed;
    const double sideways = glm::dot(footing.velocity, body_->Owner().Right());
    slipVelo = std::sqrt(Square(forward) + Square(sideways));
    // Sideways motion barely counts: 10 m/s of it alone gives 0.1 here, so smoke comes from wheels
    // that spin or lock.
    smoke_velo_ = std::sqrt(Square(forward) + 0.001 * std::abs(sideways));
}

void Wheel::CalcSkidmarks() {
    TireTrail* trail = dynamics_->skidmarks;
    // The result is handed back on the next call to continue the strip. Slowing down resets it, so
    // that two separate skids are not joined.
    last_skid_ = trail && slipVelo > kMarkingSlipSpeed
                     ? trail->AddSkidMark(hitDown.point, hitDown.normal, SkidAmount(slipVelo), last_skid_, width)
                     : TireTrail::kNewStrip;
}

void Wheel::CalcSkidSmoke() {
    TireTrail* trail = dynamics_->skidmarks;
    if (!trail || !traction_.smokes || smoke_velo_ <= kMarkingSlipSpeed) return;
    Vec3 point = hitDown.point;
    for (int axis = 0; axis < 3; ++axis) point[axis] += smoke_random_.Real(-kSmokeScatter, kSmokeScatter);
    const double size = smoke_random_.Real(1, 2) * Clamp(0.1 * SkidAmount(smoke_velo_), 0.5, 1);
    const double life = smoke_random_.Int(1, 5);
    trail->EmitSmoke(point, body_->PointVelocity(Owner().Position()) * 0.01, size, life);
}

}  // namespace fw
