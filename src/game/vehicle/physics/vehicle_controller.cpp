/*
 * Builds the driver's input from the fields that the HUD writes, the input devices and the stored
 * settings. Pedals, steering and gear are read first, then the speed is measured, and last an
 * automatic start from rest may override the gear. Steering therefore works with the speed from
 * the call before. Gear requests wait in a flag until the next input takes them.
 */
#include "game/vehicle/physics/vehicle_controller.h"

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "game/gameplay/controls/touch_steering_wheel.h"
#include "game/gameplay/main_gameplay.h"
#include "game/profile/level.h"
#include "game/vehicle/vehicle.h"

namespace fw {
namespace {

constexpr double kButtonSteerTime = 2;  // s
constexpr double kButtonSteerReleaseTime = 1;
constexpr double kTiltFadesOutAt = 400;  // displayed speed
constexpr double kStickGain = 0.5;
constexpr double kCruiseThrottle = 0.2;
constexpr double kDisplayedMphPerKmh = 0.62;
constexpr double kStartOffSpeed = 5;  // displayed
constexpr double kStartOffGas = 0.1;

}  // namespace

void VehicleController::OnCreate() {
    CarController::OnCreate();
    vehicle_ = Owner().Get<Vehicle>();
    RefreshSteeringMode();
    // Sensitivity and unit are read just here, so RefreshSteeringMode does not pick up a change to
    // them.
    tilt_sensitivity_ = Level::GetSensitivity();
    mph_ = Level::GetSpeed() == 1;
}

void VehicleController::RefreshSteeringMode() {
    driving_mode_ = static_cast<DrivingMode>(Level::GetDrivingMode());
    const bool buttons = driving_mode_ == DrivingMode::SteerButtons;
    steerTime = buttons ? kButtonSteerTime : 0;
    steerReleaseTime = buttons ? kButtonSteerReleaseTime : 0;
    if (Level::GetSliderPedals()) throttleTime = throttleReleaseTime = brakesTime = brakesReleaseTime = 0;
    realmode = IsRealMode();
    // Real mode counts as manual whatever gearbox is stored, which keeps ShouldStartOff from
    // choosing a gear there.
    manual_ = Level::GetGear() == 1 || realmode;
}

void VehicleController::RequestGear(int gear) {
    // The gear stays here after the request is spent, and ShouldStartOff goes by it later.
    gear_to_change = gear;
    changed_gear = false;
}

void VehicleController::ManualUp() {
    // Counts from the gear engaged now, so two presses before the next input ask for the same
    // gear. With 8 ratios, a press in gear 7 does nothing.
    if (drivetrain->gear + 1 < std::ssize(drivetrain->gearRatios)) RequestGear(drivetrain->gear + 1);
}

void VehicleController::ManualDown() {
    if (drivetrain->gear > 0) RequestGear(drivetrain->gear - 1);
}

DriverInput VehicleController::GetInput() {
    // Building this spends the pending gear request, so a second call in the same frame would miss
    // it.
    DriverInput driver{.throttle = ReadThrottle(),
                       .brake = brakeValue,
                       .steer = ReadSteering(),
                       .handbrake = handbrakeValue,
                       .clutch = IsRealMode() ? clutch : 0,
                       .start_engine = realmode && start_engine,
                       .target_gear = TakeTargetGear()};
    if (!MainGameplay::paused) MeasureSpeed();
    // Must follow MeasureSpeed, or it would judge by the speed of an earlier frame.
    if (ShouldStartOff()) driver.target_gear = kGearFirst;
    return driver;
}

double VehicleController::SteeringReach() const {
    if (driving_mode_ == DrivingMode::OnScreenWheel) return steerSensitivityFactor;
    // The fade goes by the displayed number: 100 km/h leaves 0.75 of the sensitivity, but the same
    // speed shown as 62 mph leaves 0.845.
    return (1 - vehicleSpeed / kTiltFadesOutAt) * tilt_sensitivity_;
}

double VehicleController::ReadSteering() const {
    const MainGameplay* main = vehicle_ ? vehicle_->main.get() : nullptr;
    if (!main) return steer;
    const Input& input = The<Input>();
    const bool heard = main->HearsDrivingKeys();
    // Tilt steers just the truck being played; another vehicle in these modes falls through to the
    // cases below.
    if ((driving_mode_ == DrivingMode::Tilt || IsRealMode()) && main->truck.get() == vehicle_.get())
        return (heard ? input.Tilt() : input.Accelerometer()).x * SteeringReach();
    if (driving_mode_ == DrivingMode::OnScreenWheel) return main->canvas_swheel->XAxis() * SteeringReach();
    // The steering buttons on the screen win over the stick, which at full deflection asks for
    // half of full steer.
    if (heard && !main->steer_left && !main->steer_right && Level::GetControllerConnected())
        return input.Axis("Horizontal") * kStickGain;
    return steer;
}

double VehicleController::ReadThrottle() const {
    if (!vehicle_) return gas;
    if (!vehicle_->engine_on) return 0;
    return vehicle_->cruiseControl ? kCruiseThrottle : gas;
}

// In real mode the lever's position is the gear.
int VehicleController::TakeTargetGear() {
    // The exchange marks the request as spent in real mode too. With none waiting, other modes
    // pass back the current gear, which asks for no change.
    return !std::exchange(changed_gear, true) || realmode ? gear_to_change : drivetrain->gear;
}

void VehicleController::MeasureSpeed() {
    vehicleSpeed_Km = drivetrain->velo * kKmhPerMps;
    vehicleSpeed_Mi = vehicleSpeed_Km * kMilesPerKm;
    vehicleSpeed = vehicleSpeed_Km * (mph_ ? kDisplayedMphPerKmh : 1);
}

bool VehicleController::ShouldStartOff() const {
    const bool cruising = vehicle_ && vehicle_->cruiseControl;
    // The speed limit is in the displayed unit: 5 mph is about 8 km/h. Neutral or reverse, once
    // requested, stays until a forward gear is asked for.
    return !manual_ && !cruising && gear_to_change >= kGearFirst && vehicleSpeed < kStartOffSpeed && gas > kStartOffGas;
}

}  // namespace fw
