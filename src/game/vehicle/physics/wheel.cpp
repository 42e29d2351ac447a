/*
 * Runs one physics step of a wheel: it casts a ray down the suspension and then either lets the
 * wheel fly or rolls it on what was hit. Rolling keeps a fixed order, in which the suspension sets
 * the load, the road force follows, the spin is worked out from that and the forces go to the
 * body. The Footing carries the values of one step and is completed along the way. Spin, load and
 * traction stay in the wheel's fields and feed the next step.
 */
#include "game/vehicle/physics/wheel.h"

#include "engine/core/clock.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/vehicle/physics/car_dynamics.h"
#include "game/vehicle/physics/drivetrain.h"

namespace fw {
namespace {

constexpr double kLeastMass = 50;  // kg, at the standard step
constexpr double kUsualRimShare = 0.735;
constexpr double kBearingFriction = 0.5;  // Nm
// The share of each change of spin that is held back at the standard step, or the stiff tyre would make it ring.
constexpr double kSpinSmoothing = 0.85;
constexpr double kSlopeHoldSpeed = 4;  // m/s
constexpr double kBrakeHoldSpeed = 1;

// Indexed by WheelPos, so the order must match.
constexpr const char* kPositionNames[] = {"FRONT_LEFT", "FRONT_RIGHT", "REAR_LEFT", "REAR_RIGHT"};

}  // namespace

void Wheel::OnCreate() {
    body_ = Owner().GetInParents<RigidBody>();
    dynamics_ = Owner().GetInParents<CarDynamics>();
    // A body and its dynamics are required, while the drivetrain may be absent, as on a trailer,
    // and is tested before use.
    if (!body_ || !dynamics_) throw Error("The wheel \"{}\" is on no vehicle", Owner().Path());
    materials_ = Owner().GetInParents<PhysicMaterials>();
    axles_ = dynamics_->Owner().Require<Axles>();
    drivetrain_ = dynamics_->Owner().Get<Drivetrain>();
    radius_loaded_ = radius;
    // A radius of 0.34 m gives a rim of about 0.25 m.
    if (rimRadius == 0) rimRadius = kUsualRimShare * radius;
    if (model) return;
    LogWarning("Torqline: wheel model in {} is missing. Using empty object ({})",
               kPositionNames[static_cast<int>(wheelPos)], body_->Owner().name);
    model = Owner().AddChild("temp_model");
}

void Wheel::Fit(const AxleSettings& settings) {
    axle_ = settings;
    // The floor grows with the step scalar: at 2 it is 100 kg. Taking the larger value means that
    // fitting again does not lighten the wheel.
    mass = std::max(mass, kLeastMass * dynamics_->invFixedTimeStepScalar);
    // Needs the final mass from the line above; 50 kg at 0.34 m gives 2.89 kg m².
    rotationalInertia = std::max(rotationalInertia, 0.5 * mass * radius * radius);
    // The model's place below this object gives the starting spring length: with 0.2 m of travel
    // and the model at -0.15, the spring is 0.15 long and compressed by 0.05.
    spring_length_ = Clamp(-model->LocalPosition().y, 0, axle_.suspensionTravel);
    compression = axle_.suspensionTravel - spring_length_;
    if (axle_.camber != 0) Owner().SetLocalEulerAngles({0, 0, axle_.camber});
    SetTireStiffness();
}

void Wheel::CalculateIdealSlipRatioIdealSlipAngle() {
    ideal_slips_ =
        IdealSlipTable(a, b, axle_.forwardGripFactor * m_gripMaterial, axle_.sidewaysGripFactor * m_gripMaterial);
}

void Wheel::Reset() {
    angularVelocity = wheelTireVelo = wheelImpulse = lockingTorqueImpulse = 0;
    slipRatio = longitudinalSlip = lateralSlip = slipVelo = smoke_velo_ = 0;
    differential_slip_ratio_ = tan_slip_angle_ = slipAngle = 0;
    normal_velocity_ = deflection_velocity_ = 0;
    // A new strip keeps the next skid mark from being joined to the one at the old place.
    last_skid_ = TireTrail::kNewStrip;
}

bool Wheel::IsRolling() const { return dynamics_ && !body_->IsKinematic() && body_->Frozen() != Freeze::kAll; }

void Wheel::OnStep() {
    // Repeated on each step at rest, so the wheel starts without spin or slip when its body is
    // released.
    if (!IsRolling()) return Reset();
    ListenToSuspension();
    Footing footing = FindFooting();
    // Reaches as far as the tread does with the spring fully extended, so a miss means that the
    // tyre is clear of the ground.
    const auto hit = Raycast(footing.position, -footing.up, axle_.suspensionTravel + radius_loaded_, my_Layer_mask);
    onGroundDown = hit.has_value();
    if (!hit) return Fly(footing);
    hitDown = *hit;
    Roll(footing);
}

Wheel::Footing Wheel::FindFooting() const {
    const Pose& pose = Owner().WorldPose();
    Footing footing{.dt = DeltaTime(), .position = pose.position, .up = pose.rotation * kUp};
    // Fit tilts this object by the camber. Turning `up` back by the same angle keeps the ray and
    // the spring in line with the untilted suspension.
    if (axle_.camber != 0) footing.up = AngleAxis(-axle_.camber, pose.rotation * kForward) * footing.up;
    const double steer_angle = axle_.maxSteeringAngle * steering;
    footing.right = pose.rotation * (steer_angle == 0 ? kRight : Yaw(steer_angle) * kRight);
    footing.velocity = body_->PointVelocity(pose.position);
    footing.inertia = rotationalInertia + drivetrainInertia;
    // The load is the one left by the step before, as Suspend has not run yet. At 4000 N, 0.018
    // and 0.34 m, without brakes, this is 0.5 + 24.48, about 25 Nm.
    footing.friction_torque = kBearingFriction + normalForce * traction_.rolling_friction * radius_loaded_ +
                              2 * (axle_.brakeFrictionTorque * brake + axle_.handbrakeFrictionTorque * handbrake);
    return footing;
}

void Wheel::Fly(const Footing& footing) {
    compression = normalForce = wheelImpulse = slipRatio = idealSlipRatio = slipVelo = smoke_velo_ = 0;
    deflection_velocity_ = relax_long_ = relax_lat_ = slipAngle = Mz = 0;
    rimScraping = false;
    radius_loaded_ = radius;
    spring_length_ = axle_.suspensionTravel;
    last_skid_ = TireTrail::kNewStrip;
    // In the air just the locking impulse and friction change the spin, and the smoothing used on
    // the road is left out.
    angularVelocity = SpinAfter(footing, 0);
}

void Wheel::Roll(Footing& footing) {
    footing.cos = glm::dot(hitDown.normal, footing.up);
    const double suspension_force = Suspend(footing);
    // The hub lies below the top of the suspension by the travel that is not compressed: 0.15 m
    // for a travel of 0.2 and a compression of 0.05.
    footing.hub = footing.position + footing.up * (compression - axle_.suspensionTravel);
    const Vec3 road_force = RoadForce(footing);

    const double road_torque_impulse = Fx * radius_loaded_ * footing.dt;
    const double friction_impulse = footing.friction_torque * footing.dt;
    const bool in_gear = drivetrain_ && drivetrain_->ratio != 0 && !drivetrain_->clutch.IsOpen();
    // Friction can take no more than the momentum that the wheel has, so it does not count as
    // driving it backwards. This must use the old spin, before it is updated below.
    const double braking = Clamp(footing.inertia * angularVelocity, -friction_impulse, friction_impulse);
    wheelImpulse = in_gear ? -(braking + road_torque_impulse) : 0;
    // The third argument is the weight of the old spin: at a scalar of 1, going from 10 towards 12
    // rad/s gives 10.3.
    angularVelocity = Lerp(SpinAfter(footing, road_torque_impulse), angularVelocity,
                           kSpinSmoothing * Clamp01(dynamics_->invFixedTimeStepScalar));

    LeanOnSidewall();
    body_->AddForceAtPosition(road_force + hitDown.normal * suspension_force, footing.hub);
    if (dynamics_->velo <= kSlopeHoldSpeed) HoldOnSlope(footing);
    MeasureSliding(footing);
    CalcSkidmarks();
}

double Wheel::SpinAfter(const Footing& footing, double road_torque_impulse) const {
    const double spin = angularVelocity + (lockingTorqueImpulse - road_torque_impulse) / footing.inertia;
    // Friction moves the spin towards zero and stops there, so brakes can lock the wheel but not
    // reverse it. At 25 Nm, 0.02 s and 2.89 kg m² it takes off 0.17 rad/s.
    return MoveTowards(spin, 0, footing.friction_torque * footing.dt / footing.inertia);
}

// A tyre only grips by slipping. At walking pace these forces stand in for its static friction. They bear the load
// that the wheel carries: a share of its own body's mass would leave out what a coupled trailer puts on the tractor
// and takes off its own wheels, and push those sideways harder than their load.
void Wheel::HoldOnSlope(const Footing& footing) {
    // From 1 m/s up to the 4 m/s at which Roll stops calling this, just the sideways hold is left.
    const double braking = dynamics_->velo < kBrakeHoldSpeed ? std::max(brake, handbrake) : 0;
    const double weight = normalForce;

    // Braking turns the sideways direction from that of the steered wheel towards that of the
    // unsteered one.
    const Vec3 across = braking == 0 ? footing.right_on_road
                                     : Lerp(footing.right, glm::cross(hitDown.normal, Owner().Forward()), braking);
    const double most_across = traction_.static_friction * m_gripMaterial * axle_.sidewaysGripFactor * weight;
    // Multiplying `across` by its own height makes the force point uphill whichever side that is,
    // and leaves none on level ground. On a 10 degree side slope with 5000 N and a cosine of 1 it
    // is about 870 N, unless static friction allows less.
    Vec3 force = across * Clamp(across.y * weight * footing.cos, -most_across, most_across);

    if (braking != 0) {
        const Vec3 along = glm::cross(Owner().Right(), hitDown.normal);
        const double needed = along.y * weight * m_gripMaterial * axle_.forwardGripFactor * BrakeHoldFactor();
        // Scaled by how hard the brakes are on, so a half-pressed pedal gives half the hold.
        force += along * Clamp(needed, -footing.friction_torque, footing.friction_torque) * braking;
    }
    body_->AddForceAtPosition(force, footing.hub);
}

// Where one axle does nearly all the braking, it holds the other's share too.
double Wheel::BrakeHoldFactor() const {
    // The balance is the front's share: at 0.95 a rear wheel has 0.05. Wheels of further axles
    // count as front here.
    const auto own_share = [&](double front_share) { return IsFront() ? front_share : 1 - front_share; };
    const double balance = dynamics_->frontRearBrakeBalance;
    // At a balance of 0.95 and full brake a front wheel gets 1.9. A rear one gets 0.1, which the
    // floor of 1 below replaces.
    const double by_brake = balance >= 0.9 || balance <= 0.1 ? 2 * own_share(balance) * brake : 1;
    return std::max({by_brake, 2 * own_share(dynamics_->frontRearHandBrakeBalance) * handbrake, 1.0});
}

}  // namespace fw
