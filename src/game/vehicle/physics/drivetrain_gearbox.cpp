/*
 * Runs gear changes and the automatic clutch over many steps. Shift only records a request;
 * DoGearShifting then carries it out against a clock, and the change ends when that time is up or
 * when the automatic clutch has fully closed. SelectGear makes the same requests from the revs,
 * and leaves a pause between its decisions. The clutch's pace depends on the impulses that the
 * previous step left behind.
 */
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "game/vehicle/physics/car_controller.h"
#include "game/vehicle/physics/drivetrain.h"

namespace fw {
namespace {

// Shares of the shift time.
constexpr double kOutOfGearAt = 0.33;
constexpr double kIntoGearAt = 0.66;
constexpr double kShiftAgainAfter = 1.5;

constexpr double kClosedThrottleOverIdle = 1.1;
constexpr double kQuickEngageTime = 0.1;  // s
constexpr double kLockedClutchSlip = 50;  // rad/s
constexpr double kFirstGearSpeed = 4;     // m/s; any slower, the automatic skips the gears between

}  // namespace

void Drivetrain::FindNeutral() {
    // Searched from the back, so the last zero counts. Without one, the three gear numbers keep
    // their former values.
    const auto zero = std::find(gearRatios.rbegin(), gearRatios.rend(), 0);
    if (zero == gearRatios.rend()) {
        return LogError(
            "Torqline: Neutral gear (a gear with value 0) is missing in gearRatios array. Neutral gear is mandatory "
            "({})",
            Owner().name);
    }
    // For {-2.66, 0, 2.66, ...} the distance is 2, which gives neutral 1, first 2 and reverse 0.
    neutral = static_cast<int>(gearRatios.rend() - zero) - 1;
    first = neutral + 1;
    firstReverse = neutral - 1;
}

void Drivetrain::Shift(int to_gear) {
    if (to_gear < 0 || to_gear >= std::ssize(gearRatios) || changingGear || (!autoClutch && !clutch.IsOpen())) return;
    soundPlayed = false;
    changingGear = true;
    nextGear = to_gear;
    // Zero tells DoGearShifting to start the clock itself, which may be later if the throttle is
    // still open.
    lastShiftTime = 0;
    const bool starting_off = gear == neutral && (to_gear == first || to_gear == firstReverse);
    shift_immediately_ = to_gear == neutral || starting_off || shifter;
}

void Drivetrain::DoGearShifting() {
    if (shift_immediately_) {
        gear = nextGear;
        shiftTriggered |= gear != neutral;
        changingGear = false;
        return;
    }
    // The automatic waits for the throttle to close before it starts the clock.
    if (automatic && throttle > kClosedThrottleOverIdle * idlethrottle) return;
    if (lastShiftTime == 0) lastShiftTime = Now();

    const double progress = SecondsSince(lastShiftTime) / shiftTime;
    // With a shift time of 0.5 s, the gear is out from 0.165 s, the new one is in from 0.33 s, and
    // the clutch is kept open until 0.5 s.
    if (progress < 1) DisengageClutch();
    if (progress >= kOutOfGearAt) gear = neutral;
    if (progress >= kIntoGearAt) {
        gear = nextGear;
        // This runs in each remaining step of the change, so `soundPlayed` keeps the sound from
        // being asked for again.
        shiftTriggered |= !soundPlayed;
    }
    // Otherwise the automatic clutch ends the change, once it has closed. Without it nothing would end it.
    const bool clutch_will_close = autoClutch && rpm >= engageRPM && !IsPedalUsed();
    if (progress >= 1 && !clutch_will_close) changingGear = false;
}

bool Drivetrain::IsPedalUsed() const { return controller_ && controller_->input.clutch != 0; }

void Drivetrain::WorkAutoClutch(double dt) {
    if (!autoClutch) return;
    const bool handbrake = controller_ && controller_->input.handbrake != 0;
    // Once begun, closing goes on even if the revs drop below the engaging speed, as they do when
    // the load comes on.
    if ((rpm >= engageRPM || engaging_) && !IsPedalUsed() && !handbrake && clutch.GetClutchPosition() != 1 &&
        ratio != 0)
        EngageClutch(dt);
    if (rpm <= disengageRPM && !engaging_) DisengageClutch();
}

void Drivetrain::EngageClutch(double dt) {
    // With steps of 0.02 s it closes in five.
    double change = dt / kQuickEngageTime;
    if (rpm < maxPowerRPM / 2) {
        // It closes slower the more of the engine's work it takes, and slips back when it would drag the engine down.
        const double taken = net_torque_impulse_ == 0 ? 0 : clutch_drag_impulse_ / net_torque_impulse_;
        const bool dragging = clutch_drag_impulse_ >= net_torque_impulse_ && net_torque_ >= 1;
        // If half the impulse is taken, a step of 0.02 s closes it by 0.04. The bounds keep the
        // change between one step's time and half of the whole travel, and avoid a division by
        // zero.
        change = (dragging ? -dt : dt) / Clamp(taken, 2 * dt, 1);
    }
    auto_clutch_position_ = Clamp01(auto_clutch_position_ + change);
    clutch.SetClutchPosition(auto_clutch_position_);
    engaging_ = auto_clutch_position_ < 1;
    // Full closure is what ends a change that DoGearShifting left open.
    if (!engaging_) changingGear = false;
}

void Drivetrain::DisengageClutch() {
    auto_clutch_position_ = 0;
    clutch.SetClutchPosition(0);
}

void Drivetrain::SelectGear() {
    autoClutch = true;
    // With a shift time of 0.5 s the wait is 0.75 s.
    CanShiftAgain |= SecondsSince(last_shift_decision_) >= kShiftAgainAfter * shiftTime;
    if (changingGear || clutch.IsOpen() || engaging_) return;

    // Reverse gears lie below neutral, so there a higher gear has a lower index.
    const int up = ratio > 0 ? 1 : -1;
    if (rpm >= shiftUpRPM) {
        // Waiting does not restart the wait, or an engine that reached its speed early would never get the next gear.
        if (!MayShiftUp() || !CanShiftAgain) return;
        // Off the ground no gear is changed, yet the decision counts and the wait begins anew.
        if (OnGround()) Shift(gear + up);
        NoteShiftDecision();
    } else if (rpm <= shiftDownRPM && MayShiftDown()) {
        Shift(velo >= kFirstGearSpeed ? gear - up : first);
        NoteShiftDecision();
    }
}

bool Drivetrain::MayShiftUp() const {
    // If the ideal slip is 0, the quotient is infinite or NaN, the comparison fails, and no higher
    // gear is chosen.
    const bool gripping = std::abs(slip_ratio_ / ideal_slip_ratio_) <= 1;
    return gear + 1 < std::ssize(gearRatios) && gripping && clutch.speedDiff < kLockedClutchSlip;
}

bool Drivetrain::MayShiftDown() const {
    // Neutral and the lowest gear on either side have nothing below them to shift to. Unlike
    // shifting up, a clutch that slips in either direction forbids it.
    return gear >= 1 && gear != first && gear != firstReverse && gear != neutral &&
           std::abs(clutch.speedDiff) < kLockedClutchSlip && (CanShiftAgain || override_down_shifts) && OnGround();
}

void Drivetrain::NoteShiftDecision() {
    CanShiftAgain = false;
    last_shift_decision_ = Now();
}

}  // namespace fw
