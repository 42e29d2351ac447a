/*
 * Maps the HUD's handler names to operations on the game. The constructor fills handlers_,
 * starting from what PanelBindings returns, and the handlers reach the game through main, which
 * OnCreate sets, so none may run before then. DrivingKeys looks up handlers by these names, so
 * renaming one means changing its tables too. Gas and clutch go straight into the
 * VehicleController, and touchPressed tells DrivingKeys to keep the triggers off the pedals.
 * EquipTouchControls stands apart because it needs a loaded HUD to wire up.
 */
#include "game/gameplay/controls/input_controller.h"

#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/ui/slider.h"
#include "game/cameras/camera_controller.h"
#include "game/cameras/minimap.h"
#include "game/driving_mode.h"
#include "game/gameplay/controls/h_shifter.h"
#include "game/gameplay/controls/touch_steering_wheel.h"
#include "game/gameplay/controls/ui_steering_wheel.h"
#include "game/gameplay/hud/ui_job.h"
#include "game/gameplay/main_gameplay.h"
#include "game/ui/panel_bindings.h"
#include "game/vehicle/physics/vehicle_controller.h"
#include "game/vehicle/vehicle.h"

namespace fw {
namespace {

constexpr double kLeverForward = 0.8;  // of the automatic's slider
constexpr double kLeverReverse = 0.2;

// The pointer to member lets one loop serve all the pedals: a further slider needs only a row here
// and a HUD object of that name.
constexpr struct SliderPedal {
    const char* name;
    double VehicleController::*input;
} kSliderPedals[] = {{"slider_gas", &VehicleController::gas},
                     {"slider_brake", &VehicleController::brakeValue},
                     {"slider_clutch", &VehicleController::clutch}};

// Both limits are exclusive: 0.8 and 0.2 themselves are neutral, while 0.81 is forward and 0.19 is
// reverse.
AutoGear GearAtLever(double value) {
    if (value > kLeverForward) return AutoGear::kForward;
    return value < kLeverReverse ? AutoGear::kReverse : AutoGear::kNeutral;
}

}  // namespace

InputController::InputController() : handlers_(PanelBindings()) {
    AddPedals();
    AddSteering();
    AddGears();
    AddCabSwitches();
    AddViews();
    AddTutorial();
    AddServicePoints();
    AddJobs();
    AddRadio();
    AddOnFoot();
    AddPhotos();
}

void InputController::OnCreate() {
    main = MainGameplay::Find();
    // Starts the wait for BtnWatchRewarded at creation, so the first reward too has to wait out
    // kSecondsBetweenRewards.
    last_update_reward_ = Now();
}

Vehicle& InputController::Truck() const { return *main->truck; }

void InputController::Forward(const std::string& handler, void (MainGameplay::*operation)()) {
    handlers_.On(handler, [this, operation] { (*main.*operation)(); });
}

void InputController::EquipTouchControls(Object& hud) {
    hud.Require("canvas_swheel").Add<TouchSteeringWheel>();
    hud.Require("ui_steering_wheel").Add<UISteeringWheel>();
    hud.Require("hShifter").Add<HShifter>();
    UIJob::AddToRows(hud.Require("job_list"));

    // A slider rests at 1 and its value is turned round: pulled to 0.25 it gives a pedal input of
    // 0.75, and at 1 it gives 0. Letting go puts it back to 1.
    for (const SliderPedal& pedal : kSliderPedals) {
        auto& slider = hud.Require<ui::Slider>(pedal.name);
        slider.on_change.Connect([this, &slider, pedal] { main->Controls().*pedal.input = 1 - slider.Value(); });
        slider.on_press.Connect([this, &slider](bool is_down) {
            touchPressed = is_down;
            if (!is_down) slider.SetValue(1);
        });
    }
    auto& lever = hud.Require<ui::Slider>("slider_gear");
    lever.on_change.Connect([this, &lever] { main->AutoGearSwitch(GearAtLever(lever.Value())); });
}

void InputController::PedalGasPress(bool is_down) {
    // With the engine off a press only asks for a start and returns: touchPressed and gas are not
    // set, so the pedal has to be pressed again to give gas.
    if (is_down && !Truck().engine_on) return main->StartStopEngine(true);
    touchPressed = is_down;
    main->Controls().gas = is_down;
    if (is_down) Truck().CruiseControl(false);
}

void InputController::AddPedals() {
    handlers_.OnPress("PedalGasPress", [this](bool is_down) { PedalGasPress(is_down); });
    // The key is the pedal alone: the engine is started by its own key.
    handlers_.OnPress("KeyGas", [this](bool is_down) { main->Controls().gas = is_down; });
    handlers_.OnPress("PedalBrakePress", [this](bool is_down) {
        // While this is true DrivingKeys::ReadTriggers returns before it writes gas and
        // brakeValue, so the triggers cannot overwrite the pedal.
        touchPressed = is_down;
        Truck().PedalBrakeSound(is_down);
        Truck().PedalBrake(is_down);
    });
    handlers_.OnPress("PedalClutchPress", [this](bool is_down) {
        main->Controls().clutch = is_down;
        if (is_down) Truck().CruiseControl(false);
    });
    handlers_.OnPress("BtnEngineBrake", [this](bool is_down) { Truck().EngineBrake(is_down); });
    handlers_.On("BtnHandbrake", [this] { Truck().Handbrake(); });
    handlers_.On("BtnCruiseControl", [this] { Truck().CruiseControl(!Truck().cruiseControl); });
}

void InputController::AddSteering() {
    // Builds the handler for either side from a pointer to that side's flag. The inner lambda
    // outlives this call, so it copies side. A release also zeroes steer, so the last steering
    // input does not linger.
    const auto steering_button = [this](bool MainGameplay::*side) {
        return [this, side](bool is_down) {
            *main.*side = is_down;
            if (!is_down) main->Controls().steer = 0;
        };
    };
    handlers_.OnPress("BtnSteerLeft", steering_button(&MainGameplay::steer_left));
    handlers_.OnPress("BtnSteerRight", steering_button(&MainGameplay::steer_right));
}

void InputController::AddGears() {
    // One button works both ways, by asking for the opposite of engine_on.
    handlers_.On("BtnEngine", [this] { main->StartStopEngine(!Truck().engine_on); });
    Forward("BtnAutoGearSwitch", &MainGameplay::ToggleReverse);
    handlers_.On("SelectForward", [this] { main->AutoGearSwitch(AutoGear::kForward); });
    handlers_.On("SelectReverse", [this] { main->AutoGearSwitch(AutoGear::kReverse); });
    handlers_.On("BtnGearUp", [this] { main->ShiftGear(1); });
    handlers_.On("BtnGearDown", [this] { main->ShiftGear(-1); });
}

void InputController::AddCabSwitches() {
    Forward("BtnLightsSwitch", &MainGameplay::HeadlightsPhase);
    handlers_.OnPress("BtnHighBeamFlash", [this](bool is_down) { Truck().Blitz(is_down); });
    handlers_.On("BtnBlinkLeft", [this] { main->TurnSignals(kSignalLeft); });
    handlers_.On("BtnBlinkRight", [this] { main->TurnSignals(kSignalRight); });
    handlers_.On("BtnHazard", [this] { Truck().Hazards(); });
    handlers_.OnPress("BtnHorn", [this](bool is_down) { Truck().Horn(is_down); });
    handlers_.On("BtnWipers", [this] { Truck().WiperSwitch(); });
}

void InputController::AddViews() {
    handlers_.On("BtnMirrors", [this] { main->SwitchUIMirrors(false); });
    handlers_.On("BtnCamera", [this] { main->main_camera->NextCamera(); });
    handlers_.OnPress("BtnrRestrictPressedCamera",
                      [this](bool is_down) { main->main_camera->RestrictPressed(is_down); });
    handlers_.On("BtnMinimapZoom", [this] { main->minimap->ChangeZoom(); });
    handlers_.On("BtnPause", [this] { main->Pause(true); });
    Forward("BtnControls", &MainGameplay::ShowControls);
}

}  // namespace fw
