/*
 * Turns a tyre's motion over the road into the forces Fx and Fy and the aligning torque Mz.
 * RoadForce lays the wheel's axes onto the road surface, passes the motion along them to
 * CalcForces, and returns the sum as one vector. CalcForces has UpdateSlip advance the slip, then
 * derives the forces from it. It relies on normalForce and hitDown being up to date, and leaves
 * the relaxation lengths for the next step.
 */
#include "engine/physics/collider.h"
#include "game/vehicle/physics/car_dynamics.h"
#include "game/vehicle/physics/wheel.h"

namespace fw {
namespace {

constexpr double kNewtonsPerKn = 1000;
// Beyond this load, in kN, the formula no longer holds, and grip grows in proportion up to twice as much.
constexpr double kHighestLoad = 20;
constexpr double kMostInclination = 15;
constexpr double kMostSlipRatio = 1.5;
constexpr double kMostSlipAngle = 90;
constexpr double kLeastCombinedSlip = 0.0001;
constexpr double kLeastForwardRelaxation = 0.35;  // m, at the standard step
constexpr double kLeastSidewaysRelaxation = 0.5;
constexpr double kRelaxationGrowsFromKmh = 50;
constexpr double kLongitudinalOverLateralStiffness = 4;
constexpr double kRimGrip = 0.1;
constexpr double kRollingSpeed = 0.01;  // m/s

double FiniteOrZero(double x) { return std::isfinite(x) ? x : 0; }

}  // namespace

Vec3 Wheel::RoadForce(Footing& footing) {
    physicMaterial = hitDown.collider->Material();
    // On a material without an entry of its own, smoke is allowed and the other traction values
    // stay as they were.
    traction_.smokes = true;
    if (const Traction* known = materials_ ? materials_->On(physicMaterial) : nullptr) traction_ = *known;

    // Rounding could push the product just past 1, where asin gives NaN.
    const double inclination_sin = Clamp(glm::dot(footing.right, hitDown.normal), -1, 1);
    footing.right_on_road = footing.right - hitDown.normal * inclination_sin;
    footing.forward_on_road = glm::cross(footing.right_on_road, hitDown.normal);
    footing.road_speed = glm::dot(footing.velocity, footing.forward_on_road);
    const double inclination = -(Degrees(std::asin(inclination_sin)) + axle_.camber);
    CalcForces({footing.road_speed, glm::dot(footing.velocity, footing.right_on_road),
                Clamp(inclination, -kMostInclination, kMostInclination)},
               footing.dt);
    return footing.forward_on_road * Fx + footing.right_on_road * Fy;
}

// The tread takes a length of road to wind up, so slip is a state that follows the motion.
void Wheel::UpdateSlip(const RoadMotion& motion, const IdealSlip& ideal, double dt) {
    // 1 up to 50 km/h, 2 at 100.
    const double stretch = std::max(dynamics_->velo * kKmhPerMps / kRelaxationGrowsFromKmh, 1.0);
    const double slowness = dynamics_->invFixedTimeStepScalar;
    const double forward_length = std::max(100 * relax_long_, kLeastForwardRelaxation * slowness) * stretch;
    const double sideways_length = std::max(100 * relax_lat_, kLeastSidewaysRelaxation * slowness) * stretch;
    // The lower limit lets old slip fade even when the wheel stands still.
    const double speed = std::max(std::abs(motion.forward), dynamics_->dampAbsRoadVelo);

    wheelTireVelo = angularVelocity * radius_loaded_;
    // Settles where slip equals the speed difference over the speed: a tread at 11 m/s on a road
    // passing at 10 tends to 0.1. A longer relaxation length makes it slower to get there.
    differential_slip_ratio_ +=
        (wheelTireVelo - motion.forward - speed * differential_slip_ratio_) / forward_length * dt;
    slipRatio = Clamp(differential_slip_ratio_, -kMostSlipRatio, kMostSlipRatio);

    // Still uses the slip angle of the previous step. For wheels that are not in front, the
    // divisor goes from dynamics_->factor when running straight to 1 at half the ideal angle.
    const double divisor = IsFront() ? 1 : Lerp(dynamics_->factor, 1, std::abs(slipAngle) / (ideal.angle / 2));
    tan_slip_angle_ += (motion.sideways - speed * tan_slip_angle_) / sideways_length * dt;
    // The minus sign makes the angle oppose the sideways motion.
    slipAngle = Clamp(-Degrees(PseudoAtan(tan_slip_angle_)) / divisor, -kMostSlipAngle, kMostSlipAngle);

    idealSlipRatio = ideal.ratio;
    longitudinalSlip = slipRatio / ideal.ratio;
    lateralSlip = slipAngle / ideal.angle;
}

void Wheel::CalcForces(const RoadMotion& motion, double dt) {
    const double load = std::min(normalForce / kNewtonsPerKn, kHighestLoad);
    // 30 kN is computed as a load of 20 with 1.5 times the grip; from 40 kN on the factor stays at
    // 2.
    const double overload = Clamp(normalForce / kNewtonsPerKn / kHighestLoad, 1, 2);
    const IdealSlip ideal = ideal_slips_.At(load);
    UpdateSlip(motion, ideal, dt);

    // Both directions draw on one grip.
    m_gripMaterial = overload * (traction_.grip + gripAssistance) * PressureGrip();
    // Each force is looked up at the combined slip and then scaled by its direction's share. With
    // slips of 0.6 and 0.8 the sum is 1, so Fx gets 0.6 of its force and Fy 0.8. The lower limit
    // avoids dividing zero by zero.
    const double slip = std::max(std::sqrt(Square(longitudinalSlip) + Square(lateralSlip)), kLeastCombinedSlip);
    const auto forward = CalcLongitudinalForce(b, load, slip * ideal.ratio, m_gripMaterial * axle_.forwardGripFactor);
    const auto sideways =
        CalcLateralForce(a, load, slip * ideal.angle, motion.inclination, m_gripMaterial * axle_.sidewaysGripFactor,
                         Clamp01(std::abs(motion.forward) / kRollingSpeed));
    Fx = FiniteOrZero(longitudinalSlip / slip * forward.force);
    Fy = FiniteOrZero(lateralSlip / slip * sideways.force);
    const bool feels_the_road = dynamics_->enableForceFeedback && axle_.maxSteeringAngle != 0;
    Mz = feels_the_road
             ? CalcAligningForce(c, load, slipAngle, motion.inclination, m_gripMaterial * axle_.sidewaysGripFactor)
             : 0;

    // Without a lateral stiffness both lengths become 0, and UpdateSlip falls back on its least
    // lengths.
    const double give = lateral_stiffness_ > 0 ? 1 / lateral_stiffness_ : 0;
    relax_long_ = forward.stiffness * give / kLongitudinalOverLateralStiffness;
    relax_lat_ = sideways.stiffness * give;
}

double Wheel::PressureGrip() const {
    if (tirePuncture) return kRimGrip;
    // Half the optimal pressure or less leaves 0.71 of the grip, and pressure above the optimum
    // adds none.
    return UsesPressure() ? std::sqrt(Clamp(axle_.tiresPressure / axle_.optimalTiresPressure, 0.5, 1)) : 1;
}

}  // namespace fw
