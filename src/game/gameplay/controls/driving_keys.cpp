#include "game/gameplay/controls/driving_keys.h"

#include "engine/input/input.h"
#include "engine/ui/text_input.h"
#include "game/gameplay/cinematic_intro.h"
#include "game/gameplay/controls/input_controller.h"
#include "game/gameplay/main_gameplay.h"
#include "game/multiplayer/gameplay_gpgs.h"
#include "game/profile/level.h"
#include "game/ui/fly_panel.h"
#include "game/ui/pause/pause_menu.h"
#include "game/vehicle/physics/vehicle_controller.h"
#include "game/vehicle/vehicle.h"

namespace fw {
namespace {

constexpr double kRockerFires = 0.5;
constexpr double kRockerRests = 0.1;

constexpr struct {
    const char *button, *handler;
} kKeys[] = {
    {"GasPedal", "KeyGas"},
    {"BrakePedal", "PedalBrakePress"},
    {"Clutch", "PedalClutchPress"},
    {"SteerLeft", "BtnSteerLeft"},
    {"SteerRight", "BtnSteerRight"},
    {"Handbrake", "BtnHandbrake"},
    {"EngineBrake", "BtnEngineBrake"},
    {"CruiseControl", "BtnCruiseControl"},
    {"ToggleReverse", "BtnAutoGearSwitch"},
    {"SelectForward", "SelectForward"},
    {"SelectReverse", "SelectReverse"},
    {"GearForward", "BtnGearUp"},
    {"GearReverse", "BtnGearDown"},
    {"LightsSwitch", "BtnLightsSwitch"},
    {"HighBeamFlash", "BtnHighBeamFlash"},
    {"Hazards", "BtnHazard"},
    {"Wipers", "BtnWipers"},
    {"Horn", "BtnHorn"},
    {"CBRadio", "BtnCBRadio"},
    {"Camera", "BtnCamera"},
    {"Mirrors", "BtnMirrors"},
    {"MinimapZoom", "BtnMinimapZoom"},
    {"Controls", "BtnControls"},
};

constexpr struct {
    const char *axis, *negative, *positive;
} kRockers[] = {{"Blinker", "BtnBlinkLeft", "BtnBlinkRight"}, {"EngineHazards", "BtnEngine", "BtnWipers"}};

}  // namespace

DrivingKeys::DrivingKeys(MainGameplay& main) : main_(main), controller_connected_(Level::GetControllerConnected()) {
    const ui::Bindings& handlers = main.inputController->Handlers();
    for (const auto& key : kKeys) keys_.push_back({key.button, handlers.FindHandler(key.handler)});
    for (const auto& rocker : kRockers)
        rockers_.push_back({rocker.axis, handlers.FindHandler(rocker.negative), handlers.FindHandler(rocker.positive)});
}

void DrivingKeys::Read() {
    NoteController();
    ReadPauseKey();
    listening_ = !MainGameplay::anypanel_open && !MainGameplay::paused && !main_.driver_mode &&
                 !main_.truck->IsDriverClimbingIn() && !main_.panels.Panel_DrivingMode->active &&
                 !ui::TextInput::IsScreenKeyboardOpen() && !main_.multiplayer_gpgs->IsChatOpen();
    ReadTriggers(listening_);
    for (Key& key : keys_) key.Read(listening_);
    for (Rocker& rocker : rockers_) rocker.Read(listening_);
    if (!listening_) return;

    const Input& input = The<Input>();
    if (input.WasButtonPressed("ToggleHUD")) ToggleSidePanels();
    if (input.WasButtonReleased("DriverInOut") && main_.hud.btn_get_out->IsActive()) main_.DriverInOut();
}

// The menu has noted it too, but a new career wipes that note, and a controller may be plugged in on the road.
void DrivingKeys::NoteController() {
    const bool connected = !The<Input>().ConnectedControllers().empty();
    if (std::exchange(controller_connected_, connected) != connected) Level::SetControllerConnected(connected);
}

void DrivingKeys::ReadPauseKey() {
    if (!The<Input>().WasButtonPressed("Pause")) return;
    // The key that closes the chat does nothing more.
    if (!MainGameplay::paused && main_.multiplayer_gpgs->IsChatOpen()) return main_.multiplayer_gpgs->OpenChat(false);
    if (The<Input>().IsTyping()) return;
    if (!MainGameplay::paused && main_.cinematic_intro->HoldsThePlayer()) return;
    // The key leaves the photo mode for the road, so its camera must be given back first.
    if (MainGameplay::photomode) main_.PhotoMode(false);
    // Back on the main panel first: the way back to the road takes the keys from the menu.
    main_.pause_menu->SetPanel(PausePanelId::kMain);
    main_.Pause(!MainGameplay::paused);
    main_.panels.Panel_PhotoMode->Hide(false);
}

void DrivingKeys::ReadTriggers(bool listening) {
    if (!controller_connected_ || main_.inputController->touchPressed) return;
    const Input& input = The<Input>();
    const double gas = listening ? input.Axis("Throttle") : 0;
    const double brake = listening ? input.Axis("Brake") : 0;
    // Triggers at rest leave the pedals to others, such as the engine brake.
    if (!std::exchange(triggers_in_use_, gas > 0 || brake > 0) && !triggers_in_use_) return;

    main_.Controls().gas = gas;
    main_.Controls().brakeValue = brake;
    if (brake > 0) main_.truck->CruiseControl(false);
    if (input.WasButtonPressed("Brake")) main_.truck->PedalBrakeSound(true);
    if (input.WasButtonReleased("Brake")) main_.truck->PedalBrakeSound(false);
}

void DrivingKeys::ToggleSidePanels() {
    const bool visible = main_.panels.Panel_Left->active;
    for (FlyPanel* panel : {main_.panels.Panel_Left.get(), main_.panels.Panel_Right.get()})
        visible ? panel->Hide(false) : panel->Show(false);
}

// A pedal counts as released for as long as the keys are not heard. A switch acts on release, and only if its whole
// press was heard.
void DrivingKeys::Key::Read(bool listening) {
    const Input& input = The<Input>();
    const bool is_down = listening && input.IsButtonHeld(button);
    if (handler->press) {
        if (std::exchange(held, is_down) != is_down) handler->press(is_down, 0);
        return;
    }
    const bool clicked = held && listening && !is_down;
    held = is_down && (held || input.WasButtonPressed(button));
    if (clicked) handler->action(0);
}

void DrivingKeys::Rocker::Read(bool listening) {
    const double value = The<Input>().Axis(axis);
    if (std::abs(value) < kRockerRests) fired = false;
    if (std::abs(value) <= kRockerFires || std::exchange(fired, true) || !listening) return;
    (value < 0 ? negative : positive)->action(0);
}

}  // namespace fw
