/*
 * Above a set speed, takes the worst sideways slip of the wheels at each step and passes it to
 * three helpers, for the centre of mass, the torque and the grip. At or below that speed, or once
 * disabled, it puts the centre of mass and the grip back. The torque needs no reset, as it is
 * added anew at each step.
 */
#include "game/vehicle/physics/arcader.h"

#include "engine/physics/rigid_body.h"
#include "game/vehicle/physics/car_dynamics.h"
#include "game/vehicle/physics/wheel.h"

namespace fw {
namespace {

constexpr double kMostLowering = 0.35;    // m
constexpr double kTorquePerSlip = 10000;  // Nm, beyond the peak of grip
constexpr double kGripPerKmh = 0.0015;

}  // namespace

void Arcader::OnStart() {
    body_ = Owner().Require<RigidBody>();
    axles_ = Owner().Require<Axles>();
    dynamics_ = Owner().Get<CarDynamics>();
    // Every lowering is measured from this, so lowerings do not add up from step to step.
    center_of_mass_ = body_->CenterOfMass();
}

void Arcader::OnStep() {
    if (!HasVehicle()) return;
    overallStrength = Clamp01(overallStrength);
    const double extra_kmh = dynamics_->velo * kKmhPerMps - minVelocity;
    if (extra_kmh <= 0) return ResetParameters();
    const double lateral_slip = WorstLateralSlip();
    const double sliding = Clamp01(std::abs(lateral_slip));
    COGHelper(sliding);
    TorqueHelper(lateral_slip);
    GripHelper(sliding, extra_kmh);
}

// A truck in a showroom loses its dynamics before they start.
bool Arcader::HasVehicle() const { return dynamics_ && dynamics_->centerOfMass; }

double Arcader::WorstLateralSlip() const {
    double worst = 0;
    for (const Wheel* wheel : axles_->allWheels)
        if (std::abs(wheel->lateralSlip) > std::abs(worst)) worst = wheel->lateralSlip;
    // Keeps its sign, which tells TorqueHelper which way to turn.
    return worst;
}

void Arcader::COGHelper(double sliding) {
    // With the default strengths, sliding of 0.6 lowers it by 0.6 * 0.35 * 0.5 = 0.105 m.
    const double lowering = COGHelperStrength * sliding * kMostLowering * overallStrength;
    dynamics_->centerOfMass->SetLocalPosition(center_of_mass_ - kUp * lowering);
}

void Arcader::TorqueHelper(double lateral_slip) {
    // Zero for slips within -1 to 1; a slip of 1.5 leaves 0.5, and by default -0.5 * 10000 * 0.5 =
    // -2500 Nm.
    const double excess = lateral_slip - Clamp(lateral_slip, -1, 1);
    body_->AddTorque(Owner().Up() * (-torqueHelperStrength * excess * kTorquePerSlip * overallStrength));
}

void Arcader::GripHelper(double sliding, double extra_kmh) {
    for (Wheel* wheel : axles_->allWheels)
        wheel->gripAssistance = (sliding + gripHelperStrength * extra_kmh * kGripPerKmh) * overallStrength;
}

void Arcader::ResetParameters() {
    // OnDisable comes here without the check that OnStep makes.
    if (!HasVehicle()) return;
    COGHelper(0);
    GripHelper(0, 0);
}

}  // namespace fw
