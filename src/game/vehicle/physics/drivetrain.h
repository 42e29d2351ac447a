#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/vehicle/physics/clutch.h"
#include "game/vehicle/physics/engine_curve.h"

namespace fw {

class Axles;
class CarController;
class RigidBody;
class Wheel;

// Indices into a truck's gear ratios.
enum GearNumber : int { kGearReverse = 0, kGearNeutral = 1, kGearFirst = 2 };

// Engine, clutch, gearbox and differential.
class Drivetrain final : public Component, public EngineCurve {
public:
    // XWD drives the axles that are marked as powered.
    enum class Transmissions { RWD, FWD, AWD, XWD };

    // Engine
    double initialMaxPower = 0;  // as built, before upgrades and wear
    double initialMaxTorque = 0;
    double engineInertia = 0.3;  // kg m²
    Vec3 engineOrientation = kForward;
    bool canStall = false;
    bool revLimiter = false;
    double revLimiterTime = 0.1;  // s

    // Gearbox
    Transmissions transmission = Transmissions::RWD;
    std::vector<double> gearRatios = {-2.66, 0, 2.66, 1.91, 1.39, 1.0, 0.71};  // one must be 0
    double finalDriveRatio = 6.09;
    double drivetrainInertia = 0.02;
    double differentialLockCoefficient = 80;
    bool shifter = false;  // an H pattern: no automatic, and changes take no time
    bool automatic = true;
    bool autoReverse = true;
    bool override_down_shifts = false;
    double shiftDownRPM = 2000;
    double shiftUpRPM = 0;   // 0 for the speed of peak power
    double shiftTime = 0.5;  // s

    Clutch clutch;
    bool autoClutch = true;
    double engageRPM = 1500;
    double disengageRPM = 1000;

    // Commands
    double throttle = 0;
    bool startEngine = false;

    // State
    int gear = kGearNeutral;
    int neutral = kGearNeutral;
    int first = 0;
    int firstReverse = 0;
    bool changingGear = false;
    bool shiftTriggered = false;  // a gear went in; whoever sounds it clears this and sets `soundPlayed`
    bool soundPlayed = false;
    bool revLimiterTriggered = false;
    bool revLimiterReleased = false;
    double rpm = 0;
    double engineAngularVelo = 0;  // rad/s
    int nextGear = kGearNeutral;   // of the change under way
    double lastShiftTime = 0;      // when the change under way began, or 0 while none runs
    bool CanShiftAgain = true;     // the automatic has waited long enough since it last chose
    double ratio = 0;              // from the engine to the wheels
    double lastGearRatio = 0;
    double idlethrottle = 0;
    double differentialSpeed = 0;  // rad/s
    double velo = 0;               // of the body, m/s, never negative
    double wheelTireVelo = 0;
    std::vector<Wheel*> poweredWheels;

    // Ignored out of range, during a change, and while a manual clutch is not fully open.
    void Shift(int to_gear);
    bool OnGround() const;
    void StartEngine();
    void SetTransmission(Transmissions driven);
    // Comes to rest with the clutch open, as after a teleport. A stalled engine stays so.
    void Reset();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;

    // drivetrain.cpp
    void CalcValues();
    void CalcIdleThrottle();
    double CalcEngineFrictionTorque(double at_rpm) const { return max_power_torque_ * FrictionShare(at_rpm); }
    void UpdateIdleThrottle();
    void Burn(double dt);
    void WorkStarter();
    void LimitRevs();
    void DriveWheels(double dt);
    void ShareAmongWheels(double mean_spin, double dt);
    void TimeRevLimiter(double dt);

    // drivetrain_gearbox.cpp
    void FindNeutral();
    bool IsPedalUsed() const;
    void WorkAutoClutch(double dt);
    void EngageClutch(double dt);
    void DisengageClutch();
    void DoGearShifting();
    void SelectGear();
    bool MayShiftUp() const;
    bool MayShiftDown() const;
    void NoteShiftDecision();

    Handle<RigidBody> body_;
    Handle<Axles> axles_;
    Handle<CarController> controller_;

    double max_power_torque_ = 0;  // these three keep their values from the start
    double idle_throttle_at_min_rpm_ = 0;
    double idle_net_torque_ = 0;
    double net_torque_ = 0;
    double net_torque_impulse_ = 0;
    double start_torque_ = 0;
    double start_throttle_ = 0;
    double next_start_pulse_ = 0;
    double start_pulse_end_ = 0;
    double rev_limiter_timer_ = 0;

    double auto_clutch_position_ = 0;
    double clutch_drag_impulse_ = 0;
    bool engaging_ = false;
    bool shift_immediately_ = false;
    double last_shift_decision_ = -1;
    double slip_ratio_ = 0;  // means over the powered wheels
    double ideal_slip_ratio_ = 0;
};

}  // namespace fw
