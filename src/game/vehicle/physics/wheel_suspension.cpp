/*
 * Works out how hard the road pushes a wheel up. Suspend is the entry for a step: it updates the
 * spring length and compression, gets the spring and damper force from SuspensionForce, and tops
 * it up with BumpStopForce near the end of the travel. With tyre pressure, spring_length_ and
 * deflection_velocity_ are state carried from step to step; without it, the length follows from
 * the distance to the road. LeanOnSidewall needs normalForce from here and the tyre forces of the
 * same step.
 */
#include "engine/physics/rigid_body.h"
#include "game/vehicle/physics/car_dynamics.h"
#include "game/vehicle/physics/wheel.h"

namespace fw {
namespace {

constexpr double kSoundCompression = 0.16;  // m
constexpr double kSoundRearmCompression = 0.18;
constexpr double kPascalsPerKpa = 1000;
constexpr double kTireDampingRatio = 0.6;
constexpr double kLeastLateralStiffness = 20000;  // N/m
constexpr double kLeastDeflectingMass = 150;      // kg, at the standard step
constexpr double kLeastSidewaysDeflection = 0.0001;
constexpr double kBumpStopPreload = 0.01;  // m
constexpr double kBumpStopGravities = 32;  // of the axle's load, for each metre

// The speed away from the road, or along the spring where the road is too oblique for that.
double RisingSpeed(const Vec3& velocity, const Vec3& up, const Vec3& normal, double least_cos) {
    const double cos = glm::dot(up, normal);
    return cos >= least_cos ? glm::dot(velocity, normal) * cos : glm::dot(velocity, up);
}

// Softer beyond the transition speed.
double DamperForce(const AxleSettings& axle, double compressing_speed, double transition) {
    // The part within the transition speed counts in full, the rest by the fast factor. With a
    // transition of 0.1, a speed of 0.3 splits into 0.1 slow and 0.2 fast.
    const double slow = Clamp(compressing_speed, -transition, transition);
    const double fast = compressing_speed - slow;
    return compressing_speed > 0 ? axle.bumpRate * (slow + fast * axle.fastBumpFactor)
                                 : axle.reboundRate * (slow + fast * axle.fastReboundFactor);
}

}  // namespace

void Wheel::SetTireStiffness() {
    const double sidewall = radius - rimRadius;
    // Needs a radius larger than rimRadius. Radius 0.5, rim 0.3, width 0.3 and 800 kPa give 500000
    // N/m.
    vertical_stiffness_ = radius / rimRadius * 0.25 * width * axle_.tiresPressure * kPascalsPerKpa / sidewall;
    tire_damping_ = kTireDampingRatio * 2 * std::sqrt(mass * vertical_stiffness_);
    const double lateral =
        4 * (width - sidewall) * (axle_.tiresPressure + 0.24 * axle_.optimalTiresPressure) * kPascalsPerKpa;
    // Zero stands for a sidewall that does not bend, and the code that divides by this value tests
    // for it first.
    lateral_stiffness_ = UsesPressure() && lateral != 0 ? std::max(lateral, kLeastLateralStiffness) : 0;
}

void Wheel::ListenToSuspension() {
    if (compression > kSoundRearmCompression) returned_suspension_ = true;
    // The two thresholds keep a wheel that trembles around 0.16 from repeating the sound: it must
    // pass 0.18 again first. The flag is cleared even when nobody listens.
    if (compression < kSoundCompression && std::exchange(returned_suspension_, false) && on_suspension_sound)
        on_suspension_sound();
}

double Wheel::Suspend(const Footing& footing) {
    const double compressing_speed = -RisingSpeed(footing.velocity, footing.up, hitDown.normal, 0.99);
    // The old value is the damper speed that SuspensionForce left behind, not the raw speed of the
    // last step.
    const double speed_change = compressing_speed - std::exchange(normal_velocity_, compressing_speed);

    rimScraping = tirePuncture;
    if (!UsesPressure()) {
        // A punctured tyre stands on its rim. The length may come out negative here, which means
        // that the road has pushed the wheel past the end of its travel.
        spring_length_ = hitDown.distance - (tirePuncture ? rimRadius : radius_loaded_);
        deflection_velocity_ = lateral_stiffness_ = 0;
        radius_loaded_ = radius;
    }
    const double over_travel = -spring_length_;
    // Adding the change once more guesses the speed of the coming step, so that the bump stop can
    // act before the end is reached.
    const double next_over_travel = over_travel + (compressing_speed + speed_change) * footing.dt;
    compression = Clamp(axle_.suspensionTravel - spring_length_, 0, axle_.suspensionTravel);

    const double force = SuspensionForce(speed_change, UsesPressure() ? TireForce() : 0, footing.dt);
    normalForce = force;
    if (over_travel < 0 && next_over_travel < 0) return force;

    // The stop supplies just what the spring lacks. It is applied to the body right here, so the
    // returned force leaves it out while normalForce includes it.
    if (const double bump_stop = BumpStopForce(footing, over_travel) - force; bump_stop > 0) {
        body_->AddForceAtPosition(footing.up * bump_stop, footing.position);
        normalForce += bump_stop;
    }
    return force;
}

double Wheel::TireForce() {
    radius_loaded_ = Clamp(hitDown.distance - spring_length_, rimRadius, radius);
    return std::max((radius - radius_loaded_) * vertical_stiffness_ + deflection_velocity_ * tire_damping_, 0.0);
}

double Wheel::SuspensionForce(double velocity_change, double tire_force, double dt) {
    // Takes the hub's own movement out of the damper speed, using deflection_velocity_ as the
    // previous step left it, and softens sudden changes a little.
    normal_velocity_ -= 0.05 * velocity_change + deflection_velocity_;
    const double damper = DamperForce(axle_, normal_velocity_, dynamics_->transitionDamperVelo);
    double force = std::max(axle_.suspensionRate * compression + damper + antiRollBarForce, 0.0);
    if (!UsesPressure()) return force;

    // The hub is a mass of its own between the spring and the tyre.
    const double slowness = dynamics_->invFixedTimeStepScalar;
    // The least mass grows with the length of the step, because a light hub between two stiff
    // springs would overshoot within a long one.
    deflection_velocity_ += (force - tire_force) / std::max(mass, kLeastDeflectingMass * slowness) * dt;
    spring_length_ = Clamp(spring_length_ + (deflection_velocity_ - normal_velocity_) * dt, 0, axle_.suspensionTravel);
    // A fully compressed spring passes on what the tyre pushes with.
    if (spring_length_ == 0) force = std::max(force, damper + tire_force);
    // At the standard step or a longer one the hub's speed is not carried over, but built anew
    // from the difference of forces.
    if (slowness >= 1) deflection_velocity_ = 0;
    return force;
}

double Wheel::BumpStopForce(const Footing& footing, double over_travel) const {
    const double step_scalar = dynamics_->fixedTimeStepScalar;
    const double axle_mass = body_->Mass() / static_cast<double>(axles_->otherAxles.size() + 2);
    const double wheel_mass = body_->Mass() / static_cast<double>(axles_->allWheels.size());
    // Together with the preload, full stiffness gives 32 * 0.01 = 0.32 of the axle's load at the
    // very end of the travel, before damping.
    const double stiffness = kBumpStopGravities * axle_mass * kGravity * Clamp01(2 * step_scalar);
    const double damping = 2 * std::sqrt(wheel_mass * stiffness) * step_scalar;
    return (over_travel + kBumpStopPreload) * stiffness -
           damping * RisingSpeed(footing.velocity, footing.up, hitDown.normal, 0.8);
}

// A tyre that is bent sideways carries its load off centre.
void Wheel::LeanOnSidewall() {
    if (lateral_stiffness_ == 0) return;
    // A side force of 10000 N on 200000 N/m shifts the load by 0.05 m; with 30000 N on the wheel
    // that is a torque of 1500 Nm.
    const double deflection = Fy / lateral_stiffness_;
    if (std::abs(deflection) <= kLeastSidewaysDeflection) return;
    body_->AddTorque(Owner().Forward() * (-deflection * normalForce));
    // Adds to the torque that CalcForces assigns, so it has to come after it.
    Mz += Fx * deflection;
}

}  // namespace fw
