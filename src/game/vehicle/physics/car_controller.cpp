/*
 * Turns the driver's input into commands for the wheels and the drivetrain. Each frame reads the
 * input, shifts gear and swaps the pedals for automatic reverse. Each step moves steering,
 * throttle and brake towards that input, runs the driving aids whose conditions hold, limits the
 * results and hands them on. The two share `input`, which frames write, and `velo`, which steps
 * write.
 */
#include "game/vehicle/physics/car_controller.h"

#include "engine/core/clock.h"
#include "engine/physics/rigid_body.h"
#include "game/vehicle/physics/car_dynamics.h"
#include "game/vehicle/physics/drivetrain.h"
#include "game/vehicle/physics/wheel.h"

namespace fw {
namespace {

constexpr double kStandingSpeed = 0.5;  // m/s
// From the first speed on, steering is as quick as the second is over the present one.
constexpr double kFastSteeringKmh = 60;
constexpr double kSteeringReferenceKmh = 80;
constexpr double kClosedClutch = 0.9;

// A time of 0 follows at once.
double Follow(double value, double target, double rise_time, double fall_time, double dt) {
    // The times are for a full travel of 1: with a rise time of 0.5 s, a step of 0.02 s moves by
    // 0.04.
    return MoveTowards(value, target, dt / (target > value ? rise_time : fall_time));
}

}  // namespace

void CarController::OnCreate() {
    body_ = Owner().Require<RigidBody>();
    dynamics_ = Owner().Require<CarDynamics>();
    drivetrain = Owner().Require<Drivetrain>();
    axles = Owner().Require<Axles>();
}

void CarController::OnFrame() {
    input = GetInput();
    if (input.target_gear != drivetrain->gear) drivetrain->Shift(input.target_gear);
    WorkAutoReverse();
    // Read after the swap, so while reversing the brake pedal counts as `accelKey`.
    brakeKey = input.brake > 0;
    accelKey = input.throttle > 0;
}

void CarController::WorkAutoReverse() {
    if (!drivetrain->automatic || !drivetrain->autoReverse) {
        reverse_ = false;
        return;
    }
    if (input.brake > 0 && velo <= kStandingSpeed) {
        // Stays set until the throttle is pressed at a standstill, or automatic reverse is
        // switched off.
        reverse_ = true;
        if (drivetrain->gear != drivetrain->firstReverse) drivetrain->Shift(drivetrain->firstReverse);
    }
    if (input.throttle > 0 && velo <= kStandingSpeed) {
        reverse_ = false;
        if (drivetrain->gear != drivetrain->first) drivetrain->Shift(drivetrain->first);
    }
    // Comes last, so that the tests above see the pedals as the driver pressed them.
    if (reverse_) std::swap(input.throttle, input.brake);
}

void CarController::OnStep() {
    const double dt = DeltaTime();
    // Back to full at each step, so a lower limit does not outlast the step that set it.
    maxThrottle = 1;
    velo = dynamics_->velo;
    veloKmh = velo * kKmhPerMps;
    FollowInput(dt);

    const bool forwards = drivetrain->ratio > 0;
    const bool on_ground = drivetrain->OnGround();
    if (steerAssistance && forwards && veloKmh > SteerAssistanceMinVelocity) {
        SteerAssistance(dt);
    } else {
        steerTimer = 0;
        maxSteer = 1;
    }

    const bool pulling = drivetrain->clutch.GetClutchPosition() >= kClosedClutch && throttle > drivetrain->idlethrottle;
    TCSTriggered = false;
    if (TCS && forwards && on_ground && pulling && veloKmh > TCSMinVelocity) DoTCS();
    ESPTriggered = false;
    if (ESP && forwards && on_ground && veloKmh > ESPMinVelocity) DoESP();
    ABSTriggered = false;
    if (ABS && brake > 0 && on_ground && veloKmh > ABSMinVelocity) DoABS();

    LimitThrottle();
    brake = Clamp01(brake);
    steering = Clamp(steering, -1, 1);
    CommandWheels();
    CommandDrivetrain();
}

void CarController::FollowInput(double dt) {
    const bool lifting_for_shift = drivetrain->automatic && drivetrain->changingGear;
    // The throttle is lifted while an automatic gearbox changes gear.
    const double wanted_throttle = lifting_for_shift ? 0 : Clamp01(input.throttle);
    if (!smoothInput) {
        steering = input.steer;
        throttle = wanted_throttle;
        brake = Clamp01(input.brake);
        return;
    }
    SmoothSteer(dt);
    throttle = Follow(throttle, wanted_throttle, throttleTime, throttleReleaseTime, dt);
    brake = Follow(brake, Clamp01(input.brake), brakesTime, brakesReleaseTime, dt);
}

void CarController::SmoothSteer(double dt) {
    // Negative when the target lies back towards the centre: at 0.6 with input 0.2, 0.6 * -0.4.
    // From the centre itself it is 0, which counts as steering out.
    const bool returning = steering * (input.steer - steering) < 0;
    const double time = returning ? steerReleaseTime + veloSteerReleaseTime * velo : steerTime + veloSteerTime * velo;
    double step = dt / time;
    // Steering across the centre is quicker. From 0.5 to -1 the sizes differ by 0.5, so a factor
    // of 2 would double the step.
    if (input.steer * steering < 0)
        step *= 1 + std::abs(std::abs(steering) - std::abs(input.steer)) * steerCorrectionFactor;
    // At 160 km/h this halves the step, while at 64 it lengthens it by 80 / 64 = 1.25.
    if (veloKmh > kFastSteeringKmh) step *= kSteeringReferenceKmh / veloKmh;
    steering = MoveTowards(steering, input.steer, step);
}

void CarController::LimitThrottle() {
    const double ceiling = drivetrain->gearRatios[drivetrain->gear] > 0 ? maxThrottle : maxThrottleInReverse;
    if (drivetrain->revLimiterTriggered)
        throttle = 0;
    else if (drivetrain->revLimiterReleased)
        throttle = input.throttle;
    else
        throttle = Clamp(throttle, drivetrain->idlethrottle, ceiling);
}

void CarController::CommandWheels() {
    const bool abs_brakes = ABS && veloKmh > ABSMinVelocity && input.brake > 0;
    for (Wheel* wheel : axles->allWheels) {
        wheel->handbrake = input.handbrake;
        wheel->steering = steering;
        // With ABS in force, each wheel keeps the brake it has instead of the common value.
        if (!abs_brakes) wheel->brake = brake;
    }
}

void CarController::CommandDrivetrain() {
    drivetrain->throttle = throttle;
    drivetrain->startEngine = input.start_engine;
    // The pedal counts up as it is pressed and the clutch as it closes, so 0.3 becomes 0.7. An
    // automatic clutch is left alone until the pedal is touched.
    if (input.clutch != 0 || !drivetrain->autoClutch) drivetrain->clutch.SetClutchPosition(Clamp01(1 - input.clutch));
}

}  // namespace fw
