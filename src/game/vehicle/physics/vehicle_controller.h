#pragma once

#include "game/driving_mode.h"
#include "game/vehicle/physics/car_controller.h"
#include "game/vehicle/physics/drivetrain.h"

namespace fw {

class Vehicle;

// The truck's controller: it drives by what the HUD, the game controller and the tilt sensor say.
class VehicleController final : public CarController {
public:
    // Written by the HUD
    double gas = 0;
    double brakeValue = 0;
    double handbrakeValue = 0;
    double steer = 0;
    double clutch = 0;
    bool start_engine = false;
    int gear_to_change = kGearNeutral;
    bool changed_gear = true;  // false while a one-shot request waits for the next frame
    bool realmode = false;     // the clutch, the H shifter and an engine that stalls

    double steerSensitivityFactor = 0.65;  // what a whole turn of the wheel on the screen asks for

    double vehicleSpeed = 0;  // in the unit that the player chose
    double vehicleSpeed_Km = 0;
    double vehicleSpeed_Mi = 0;

    // Reads the stored driving mode, pedals and gearbox again.
    void RefreshSteeringMode();
    // Each is a request for the next frame only.
    void GearForward() { RequestGear(kGearFirst); }
    void GearReverse() { RequestGear(kGearReverse); }
    void GearN() { RequestGear(kGearNeutral); }
    void ManualUp();
    void ManualDown();
    // The share of full lock that a whole tilt, or a whole turn of the wheel on the screen, asks for.
    double SteeringReach() const;

private:
    void OnCreate() override;
    DriverInput GetInput() override;

    bool IsRealMode() const { return driving_mode_ == DrivingMode::RealMode; }
    void RequestGear(int gear);
    double ReadSteering() const;
    double ReadThrottle() const;
    int TakeTargetGear();
    void MeasureSpeed();
    bool ShouldStartOff() const;

    Handle<Vehicle> vehicle_;
    DrivingMode driving_mode_ = DrivingMode::Tilt;
    double tilt_sensitivity_ = 0;
    bool mph_ = false;
    bool manual_ = false;
};

}  // namespace fw
