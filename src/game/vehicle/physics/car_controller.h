#pragma once

#include "engine/scene/component.h"

namespace fw {

class Axles;
class CarDynamics;
class Drivetrain;
class RigidBody;

struct DriverInput {
    double throttle = 0;
    double brake = 0;
    double steer = 0;  // -1 is full left
    double handbrake = 0;
    double clutch = 0;  // 1 with the pedal down
    bool start_engine = false;
    int target_gear = 0;
};

// Asks for the driver's input once a frame, and turns it each step into smoothed, assisted commands.
class CarController : public Component {
public:
    // Seconds for a whole sweep. The `velo` ones are added for each m/s of speed.
    bool smoothInput = true;
    double throttleTime = 0.1;
    double throttleReleaseTime = 0.1;
    double brakesTime = 0.1;
    double brakesReleaseTime = 0.1;
    double steerTime = 0.1;
    double steerReleaseTime = 0.1;
    double veloSteerTime = 0.05;
    double veloSteerReleaseTime = 0.05;
    double steerCorrectionFactor = 0;
    double maxThrottleInReverse = 1;

    // Driver aids. Speeds are in km/h; thresholds are slip allowed beyond the peak of grip.
    bool steerAssistance = true;
    double SteerAssistanceMinVelocity = 20;
    bool TCS = true;
    double TCSThreshold = 0;
    double TCSMinVelocity = 20;
    double externalTCSThreshold = 0;  // further slip that others may allow
    bool ABS = true;
    double ABSThreshold = 0;
    double ABSMinVelocity = 20;
    bool ESP = true;
    double ESPStrength = 2;
    double ESPMinVelocity = 35;

    Handle<Drivetrain> drivetrain;
    Handle<Axles> axles;
    DriverInput input;  // of this frame
    double throttle = 0;
    double brake = 0;
    double steering = 0;
    double velo = 0;  // m/s
    double veloKmh = 0;
    double steerTimer = 0;   // s in which the steering assistance has acted
    double maxSteer = 1;     // the lock that the steering assistance allows
    double maxThrottle = 1;  // in forward gears, as traction and stability control allow it
    bool brakeKey = false;
    bool accelKey = false;
    bool TCSTriggered = false;
    bool ESPTriggered = false;
    bool ABSTriggered = false;

protected:
    void OnCreate() override;

private:
    virtual DriverInput GetInput() = 0;

    void OnFrame() override;
    void OnStep() override;

    // car_controller.cpp
    void WorkAutoReverse();
    void FollowInput(double dt);
    void SmoothSteer(double dt);
    void LimitThrottle();
    void CommandWheels();
    void CommandDrivetrain();

    // car_controller_aids.cpp
    void SteerAssistance(double dt);
    void DoTCS();
    void DoESP();
    void DoABS();

    Handle<RigidBody> body_;
    Handle<CarDynamics> dynamics_;
    bool reverse_ = false;  // the pedals are swapped
};

}  // namespace fw
