// Fuel, oil, power, speed and brakes of the driven truck.
#include "engine/core/clock.h"
#include "engine/physics/rigid_body.h"
#include "game/gameplay/main_gameplay.h"
#include "game/profile/level.h"
#include "game/ui/fly_panel.h"
#include "game/vehicle/physics/drivetrain.h"
#include "game/vehicle/physics/rig.h"
#include "game/vehicle/physics/vehicle_controller.h"
#include "game/vehicle/truck_rules.h"
#include "game/vehicle/vehicle.h"
#include "game/world/car_wash.h"

namespace fw {
namespace {

// Keeps the truck's running state: what it uses up, how fast it may go and what brakes it. The
// methods that follow, burn, wear, count or hold are steps to be called repeatedly, and several of
// them pace themselves with their own timer through IsDue. The others answer a switch. Cruise
// control is tied into many of them: braking, the handbrake, the engine brake and the car wash
// each cancel it. Engine output is worked out afresh in EnginePower from upgrades, oil and damage.
constexpr double kBrakeLightsFrom = 0.05;  // of the pedal's travel
constexpr double kSecondsPerFuelUnit = 3;
constexpr double kSecondsPerOilStep = 20;
constexpr double kOilStep = 0.01;
constexpr double kGameKmPerMetre = 0.0048;
constexpr double kCruiseFromSpeed = 10;    // as displayed
constexpr double kCruiseGivesUpBelow = 1;  // m/s
constexpr double kSecondsPerSpeedCheck = 0.1;
constexpr double kEngineBrakeFromKmh = 40;
constexpr double kEngineBrakeStrength = 0.1;
constexpr double kStandStillSeconds = 1;

// True at most once in `period` seconds.
bool IsDue(double& last_time, double period) {
    if (SecondsSince(last_time) <= period) return false;
    last_time = Now();
    return true;
}

void SetSpeed(RigidBody& body, double speed) { body.SetVelocity(Normalized(body.Velocity()) * speed); }

}  // namespace

// Acts on changes only, so lamps and sounds are not set off again on every call. StopLights itself
// stores the new `brakelights`.
void Vehicle::FollowPedals() {
    const bool braking = vehicleController->brakeValue > kBrakeLightsFrom;
    if (braking != brakelights) {
        StopLights(braking);
        if (braking) CruiseControl(false);
    }
    const bool in_reverse = drivetrain->gear == kGearReverse;
    if (in_reverse != std::exchange(rearlights, in_reverse)) RearLights(in_reverse);
}

void Vehicle::BurnFuel() {
    // IsDue restarts the timer when it returns true, so it has to come last, after the conditions
    // that can rule the step out.
    if (!engine_on || current_fuel_left <= 0 || !IsDue(last_update_fuel, kSecondsPerFuelUnit)) return;
    current_fuel_left = std::max(current_fuel_left - 1, 0.0);
    fuel_percent = current_fuel_left / fuel_tank_capacity;
    // An empty tank returns at the top, so this point is passed with no fuel left only in the step
    // that used up the last of it, and the panel is not shown again each time.
    if (current_fuel_left > 0 || !main) return;
    main->StartStopEngine(false);
    main->panels.Panel_OutOfFuel->Show(false);
}

void Vehicle::WearOil() {
    // Takes 0.01 every 20 seconds and stops once 0.01 or less is left. The loss counts in the
    // engine's output when EnginePower next runs.
    if (engine_on && oil_percent > kOilStep && IsDue(last_update_oil, kSecondsPerOilStep)) oil_percent -= kOilStep;
}

void Vehicle::CountDistance() {
    const Vec3 position = Owner().Position();
    // Adds up the straight steps between calls and moves `prevPosition` on in the same line. 1000
    // metres driven count as 4.8 game kilometres.
    distance += glm::distance(std::exchange(prevPosition, position), position);
    distance_in_game_km = distance * kGameKmPerMetre;
}

void Vehicle::HoldCruiseSpeed() {
    if (!cruiseControl || MainGameplay::paused) return;
    // A truck that was just set down is only sinking on its springs, and would be driven into the road at speed.
    if (drivetrain->velo < kCruiseGivesUpBelow) return CruiseControl(false);
    SetSpeed(*rigidbody, cruise_speed);
}

void Vehicle::HoldTopSpeed() {
    if (!IsDue(last_update_limitSpeed, kSecondsPerSpeedCheck)) return;
    const std::optional<double> limit = TopSpeed(veh_id);
    // A truck without a limit is left alone. The limit is in km/h and the body moves in m/s, hence
    // the division; the direction of travel is kept.
    if (limit && vehicleController->vehicleSpeed_Km > *limit) SetSpeed(*rigidbody, *limit / kKmhPerMps);
}

void Vehicle::CruiseControl(bool on) {
    // Only switching on can be refused; switching off goes through in any state, so other methods
    // can call it freely.
    if (on && (!engine_on || vehicleController->vehicleSpeed <= kCruiseFromSpeed)) return;
    cruiseControl = on;
    // The held speed comes from the body, because HoldCruiseSpeed gives it back to the body; the
    // controller's displayed speed is only used for the threshold.
    cruise_speed = on ? rigidbody->Speed() : 0;
    ColorOnHud(&HudWidgets::btn_cruisecontrol, on ? MainGameplay::color_green : MainGameplay::color_white);
}

// Starts from the initial figures each time and not from the present maximum, so repeated calls do
// not pile up upgrades or wear. In multiplayer the output stays as it is.
void Vehicle::EnginePower() {
    if (multiplayer) return;
    const EngineOutput stock{drivetrain->initialMaxPower, drivetrain->initialMaxTorque};
    const EngineOutput tuned = Upgraded(stock, Level::GetVehicleEngine(veh_id)).value_or(stock);
    const EngineOutput output = Worn(tuned, oil_percent, damage);
    drivetrain->maxPower = output.power;
    drivetrain->maxTorque = output.torque;
}

void Vehicle::Repair() {
    damage = 0;
    // Has to follow the reset, since it reads `damage`.
    EnginePower();
    damage_scripts.Repair();
}

void Vehicle::PedalBrake(bool on) { vehicleController->brakeValue = on ? 1 : 0; }

// Switching on only sets the flag, and HoldEngineBrake does the braking. Switching off must
// release the brake here, because HoldEngineBrake then returns at once.
void Vehicle::EngineBrake(bool on) {
    engine_brake = on;
    if (on) return;
    SetPlaying(sound_enginebrake, false);
    vehicleController->brakeValue = 0;
}

void Vehicle::HoldEngineBrake() {
    if (!engine_brake) return;
    const bool bites = vehicleController->vehicleSpeed_Km > kEngineBrakeFromKmh;
    SetPlaying(sound_enginebrake, bites);
    // The strength of 0.1 lies above the 0.05 at which FollowPedals lights the brake lights, so
    // engine braking shows at the rear.
    vehicleController->brakeValue = bites ? kEngineBrakeStrength : 0;
    if (bites) CruiseControl(false);
}

void Vehicle::Handbrake() {
    handbrake = !handbrake;
    Restart(handbrake ? sound_handbrake_on : sound_handbrake_off);
    vehicleController->handbrakeValue = handbrake ? 1 : 0;
    if (handbrake) CruiseControl(false);
    ColorOnHud(&HudWidgets::handbrake_sprite, handbrake ? MainGameplay::color_red : MainGameplay::color_white);
}

void Vehicle::WashVehicle(bool on) {
    if (on && !carwash) return;
    if (on) {
        carwash->Init();
        CruiseControl(false);
        StopMe();
        // The truck is moved to the wash across the map but keeps its own height and rotation.
        PlaceRig(Owner(), {AtHeight(OnMap(carwash->Owner().Position()), Owner().Position().y), Owner().Rotation()});
    }
    if (main) main->HideMainPanels(!on);
}

void Vehicle::StopMe() { StartRoutine(StandStill()); }

// Physics does not move a kinematic body, so the truck stays put for one second and is then handed
// back to the simulation.
Routine Vehicle::StandStill() {
    rigidbody->SetKinematic(true);
    vehicleController->gas = 0;
    co_await Seconds(kStandStillSeconds);
    rigidbody->SetKinematic(false);
}

}  // namespace fw
