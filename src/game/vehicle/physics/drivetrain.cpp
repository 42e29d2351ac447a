/*
 * Carries torque from the engine through clutch and gearbox to the driven wheels, once a step. The
 * gear and clutch are settled first, then the engine's impulse is worked out, the revs are
 * limited, and the impulse is split between the engine and the wheels. The clutch's drag and the
 * engine's impulse stay in members, and the automatic clutch reads them in the following step.
 * Engine speed is held in `engineAngularVelo`, and `rpm` is derived from it in LimitRevs, so what
 * the wheels do to the engine shows in `rpm` one step later.
 */
#include "game/vehicle/physics/drivetrain.h"

#include "engine/core/clock.h"
#include "engine/physics/rigid_body.h"
#include "game/vehicle/physics/car_controller.h"
#include "game/vehicle/physics/wheel.h"

namespace fw {
namespace {

constexpr double kStoppedRpm = 20;
constexpr double kStartingOverIdle = 1.5;
constexpr double kClutchOverEngineTorque = 1.6;
constexpr double kIdleThrottleSteps = 10000;
constexpr double kIdleFadeRpm = 500;     // above idle, where the idle throttle has faded out
constexpr double kIdleBandShare = 0.05;  // of the red line; further above idle it is cut off
constexpr double kStarterPulse = 0.1;    // s
constexpr double kStarterPause = 0.2;
constexpr double kMostRockingTorque = 2000;  // Nm

}  // namespace

void Drivetrain::OnCreate() {
    body_ = Owner().Require<RigidBody>();
    axles_ = Owner().Require<Axles>();
    controller_ = Owner().Get<CarController>();
    initialMaxPower = maxPower;
    initialMaxTorque = maxTorque;
}

void Drivetrain::OnStart() {
    CalcValues();
    // Needs CalcValues first, because friction is a share of the torque found there.
    CalcIdleThrottle();
    FindNeutral();
    SetTransmission(transmission);
    if (shiftUpRPM == 0) shiftUpRPM = maxPowerRPM;
    if (shiftTime == 0) shiftTime = 0.5;
    lastGearRatio = gearRatios.back() * finalDriveRatio;
    DisengageClutch();
    StartEngine();
}

void Drivetrain::CalcValues() {
    max_power_torque_ = CalcEngineTorque(maxPowerRPM);
    // A clutch torque that was set beforehand is kept.
    if (clutch.maxTorque != 0) return;
    double max_net_torque = 0;
    for (int at = static_cast<int>(minRPM); at <= maxRPM; ++at)
        max_net_torque = std::max(max_net_torque, CalcEngineTorque(at) - CalcEngineFrictionTorque(at));
    // A best net torque of 1000 Nm gives a clutch that holds 1600, so that it does not slip under
    // full throttle once closed.
    clutch.maxTorque = std::nearbyint(max_net_torque * kClutchOverEngineTorque);
}

void Drivetrain::CalcIdleThrottle() {
    const double torque = CalcEngineTorque(minRPM);
    const double friction = CalcEngineFrictionTorque(minRPM);
    idle_net_torque_ = torque - friction;
    // Rounded up, so that idling never falls short of friction: 100 Nm of friction against 900 of
    // torque gives 0.1112, not 0.1111.
    idle_throttle_at_min_rpm_ = Clamp01(std::ceil(friction / torque * kIdleThrottleSteps) / kIdleThrottleSteps);
    idlethrottle = idle_throttle_at_min_rpm_;
}

void Drivetrain::SetTransmission(Transmissions driven) {
    transmission = driven;
    poweredWheels.clear();
    axles_->ForEachAxle([&](Axle& axle) {
        // XWD keeps the marks on the axles; the other kinds overwrite them.
        if (driven != Transmissions::XWD)
            axle.powered = driven == Transmissions::AWD ||
                           &axle == (driven == Transmissions::FWD ? &axles_->frontAxle : &axles_->rearAxle);
        for (Wheel* wheel : axle.wheels) {
            // DriveWheels writes these only for powered wheels, so one that is no longer driven
            // would keep its old values.
            wheel->lockingTorqueImpulse = wheel->drivetrainInertia = 0;
            if (axle.powered) poweredWheels.push_back(wheel);
        }
    });
}

void Drivetrain::StartEngine() {
    // Whoever reads the revs before the next step must not take it for stalled.
    rpm = minRPM * kStartingOverIdle;
    engineAngularVelo = rpm * kRadPerSecondPerRpm;
}

bool Drivetrain::OnGround() const {
    return std::any_of(poweredWheels.begin(), poweredWheels.end(),
                       [](const Wheel* wheel) { return wheel->onGroundDown; });
}

// The engine's own speed is left alone.
void Drivetrain::Reset() {
    DisengageClutch();
    engaging_ = false;
    differentialSpeed = velo = wheelTireVelo = 0;
}

void Drivetrain::OnStep() {
    const double dt = DeltaTime();
    if (shifter) automatic = false;
    // Taken before any change of gear below, so a new gear reaches the wheels in the next step.
    ratio = gearRatios[gear] * finalDriveRatio;
    velo = std::abs(glm::dot(body_->Velocity(), Owner().Forward()));
    UpdateIdleThrottle();

    // Runs before the shifting, which can then open the clutch again while a change is under way.
    WorkAutoClutch(dt);
    if (changingGear)
        DoGearShifting();
    else
        lastShiftTime = 0;
    if (automatic) SelectGear();
    // A held truck must not store up speed in its shafts for the moment that it is let go.
    if (body_->IsKinematic()) Reset();

    // Burn leaves the impulse that DriveWheels spends, and LimitRevs must bound the engine's speed
    // before the clutch compares it.
    Burn(dt);
    LimitRevs();
    DriveWheels(dt);
    TimeRevLimiter(dt);
}

void Drivetrain::UpdateIdleThrottle() {
    // With idle at 600 rpm and a red line of 2500, four fifths remain at 700 rpm, and above 725
    // there is nothing.
    const double fade = 1 - std::max(rpm - minRPM, 0.0) / kIdleFadeRpm;
    idlethrottle = rpm <= minRPM + kIdleBandShare * maxRPM ? idle_throttle_at_min_rpm_ * fade : 0;
}

void Drivetrain::Burn(double dt) {
    // The starting throttle is that of the step before, as WorkStarter runs only afterwards.
    const double torque = CalcEngineTorque(rpm) * (throttle + start_throttle_);
    // Below 20 rpm the engine makes no torque of its own, and only the starter can turn it.
    net_torque_ = rpm < kStoppedRpm ? 0 : torque - CalcEngineFrictionTorque(rpm);
    WorkStarter();
    net_torque_impulse_ = (net_torque_ + start_torque_) * dt;
}

void Drivetrain::WorkStarter() {
    start_torque_ = 0;
    // Opens as the revs sink below idle, with or without the starter: half of idle gives 0.5.
    start_throttle_ = std::max(1 - rpm / minRPM, 0.0);
    if (!startEngine || rpm >= minRPM) return;
    // The starter pushes for 0.1 s, then rests for 0.2. Clearing the end of the pulse during the
    // rest lets the next one begin afresh.
    if (Now() <= next_start_pulse_) {
        start_pulse_end_ = 0;
        return;
    }
    if (start_pulse_end_ == 0) start_pulse_end_ = Now() + kStarterPulse;
    if (Now() > start_pulse_end_) next_start_pulse_ = Now() + kStarterPause;
    start_throttle_ = 1;
    start_torque_ = idle_net_torque_;
}

void Drivetrain::LimitRevs() {
    const double red_line = maxRPM * kRadPerSecondPerRpm;
    // Below the red line an engine that cannot stall is held at idle or above. Beyond it, a
    // limiter with no time caps the speed at once, and otherwise the flag is raised. Without a
    // limiter, TimeRevLimiter lowers it again in the same step.
    if (engineAngularVelo < red_line)
        engineAngularVelo = std::max(engineAngularVelo, canStall ? 0 : minRPM * kRadPerSecondPerRpm);
    else if (revLimiter && revLimiterTime == 0)
        engineAngularVelo = red_line;
    else
        revLimiterTriggered = true;
    rpm = engineAngularVelo / kRadPerSecondPerRpm;
}

void Drivetrain::DriveWheels(double dt) {
    // The floor of 1 avoids a division by zero when no wheel is driven.
    const double share = 1 / static_cast<double>(std::max<std::size_t>(poweredWheels.size(), 1));
    double wheel_impulse = 0;
    double inertia = drivetrainInertia;
    double mean_spin = 0;
    wheelTireVelo = 0;
    for (const Wheel* wheel : poweredWheels) {
        wheel_impulse += wheel->wheelImpulse;
        inertia += wheel->rotationalInertia;
        mean_spin += wheel->angularVelocity * share;
        wheelTireVelo += wheel->wheelTireVelo * share;
    }
    // A dead engine with its starter at rest starts the shafts from standstill. If the clutch is
    // open, the speed is taken from the wheels again below.
    if (rpm < kStoppedRpm && start_torque_ == 0) differentialSpeed = wheel_impulse = 0;

    // Neutral has to be kept out, since the gearbox side is divided by the ratio.
    if (ratio != 0 && !clutch.IsOpen()) {
        // The gearbox side is given as the engine sees it. At a ratio of 10, 5 rad/s become 50, an
        // inertia of 200 becomes 2, and an impulse of 100 becomes 10.
        clutch_drag_impulse_ =
            clutch.GetDragImpulse({engineAngularVelo, engineInertia, net_torque_impulse_},
                                  {differentialSpeed * ratio, inertia / Square(ratio), wheel_impulse / ratio}, dt);
    } else {
        clutch_drag_impulse_ = 0;
        // With nothing connecting them, the differential just follows the wheels, and no sudden
        // jump builds up for when the clutch closes.
        differentialSpeed = mean_spin;
        if (autoClutch) DisengageClutch();
        body_->AddTorque(engineOrientation * -Clamp(net_torque_, -kMostRockingTorque, kMostRockingTorque));
    }
    engineAngularVelo += (net_torque_impulse_ - clutch_drag_impulse_) / engineInertia;
    differentialSpeed += (wheel_impulse + clutch_drag_impulse_ * ratio) / inertia;
    // A NaN would spread to the spin of each driven wheel.
    if (std::isnan(differentialSpeed)) differentialSpeed = 0;
    ShareAmongWheels(mean_spin, dt);
}

// All driven wheels gain the same, so that their mean follows the differential, and the lock draws them together.
void Drivetrain::ShareAmongWheels(double mean_spin, double dt) {
    const double share = 1 / static_cast<double>(poweredWheels.size());
    // In neutral the division gives infinity, so no wheel is capped. With a red line of 250 rad/s
    // and a ratio of 10, the cap is 25.
    const double fastest_spin = revLimiter ? maxRPM * kRadPerSecondPerRpm / std::abs(ratio) : INFINITY;
    slip_ratio_ = ideal_slip_ratio_ = 0;
    for (Wheel* wheel : poweredWheels) {
        const double spin = std::min(wheel->angularVelocity, fastest_spin);
        // Against a mean of 10 rad/s, a wheel at 12 is slowed: -2 * 80 * 0.02 = -3.2.
        wheel->lockingTorqueImpulse = (mean_spin - spin) * differentialLockCoefficient * dt;
        // Wheels at 12 and 8 with the differential at 10.5 come to 12.5 and 8.5.
        wheel->angularVelocity = spin + differentialSpeed - mean_spin;
        // The wheel feels the drive train's inertia only as far as the clutch is closed.
        wheel->drivetrainInertia = drivetrainInertia * Square(ratio) * share * clutch.GetClutchPosition();
        slip_ratio_ += wheel->slipRatio * share;
        ideal_slip_ratio_ += wheel->idealSlipRatio * share;
    }
}

void Drivetrain::TimeRevLimiter(double dt) {
    // True for a single step, the one in which the limiter lets go.
    revLimiterReleased = false;
    if (!revLimiter) revLimiterTriggered = false;
    // The timer advances only while the flag is up.
    if (!revLimiterTriggered || (rev_limiter_timer_ += dt) < revLimiterTime) return;
    rev_limiter_timer_ = 0;
    revLimiterTriggered = false;
    revLimiterReleased = true;
}

}  // namespace fw
