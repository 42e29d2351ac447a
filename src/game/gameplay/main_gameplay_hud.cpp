// Which panels and controls are on the screen.
#include "engine/physics/rigid_body.h"
#include "engine/ui/label.h"
#include "game/cameras/camera_controller.h"
#include "game/cameras/orbit_cameras.h"
#include "game/gameplay/career/prices.h"
#include "game/gameplay/cinematic_intro.h"
#include "game/gameplay/controls/touch_steering_wheel.h"
#include "game/gameplay/main_gameplay_state.h"
#include "game/gameplay/on_foot/third_person_player.h"
#include "game/profile/level.h"
#include "game/ui/fly_panel.h"
#include "game/vehicle/physics/vehicle_controller.h"
#include "game/vehicle/vehicle.h"

namespace fw {
namespace {

constexpr double kFastMirrorDelay = 0.1;  // seconds between pictures, from device class 2 on
constexpr double kSlowMirrorDelay = 0.25;
constexpr double kDoorViewYaw = 60;  // from behind, the cab hides the driver on its steps

constexpr Handle<FlyPanel> HudPanels::*kWaitingPanels[] = {
    &HudPanels::Panel_Tutorial_0,
    &HudPanels::Panel_Tutorial_1,
    &HudPanels::Panel_Tutorial_2,
    &HudPanels::Panel_Tutorial_3,
    &HudPanels::Panel_ControllerMapping,
    &HudPanels::Panel_Fuel_1,
    &HudPanels::Panel_Service_1,
    &HudPanels::Panel_Sleep_1,
    &HudPanels::Panel_Warehouse_0,
    &HudPanels::Panel_Warehouse_1,
    &HudPanels::Panel_WatchRewardVideo,
    &HudPanels::Panel_NeedAxes,
    &HudPanels::Panel_JobDone,
    &HudPanels::Panel_GetMoney,
    &HudPanels::Panel_Multiplayer,
    &HudPanels::Panel_CBRadio,
    &HudPanels::Panel_Weight_Wait,
    &HudPanels::Panel_Weight_0,
    &HudPanels::Panel_Eat,
    &HudPanels::Panel_Police,
    &HudPanels::Panel_PoliceFine,
    &HudPanels::Panel_SlowDown,
};

void SwitchAtOnce(std::initializer_list<FlyPanel*> panels, bool shown) {
    for (FlyPanel* panel : panels) shown ? panel->Show(false) : panel->Hide(false);
}

void RunMirror(RearCameraDelayer* delayer, bool shown) {
    if (!delayer) return;
    delayer->render_camera = false;
    if (shown) delayer->DelayRendering(Level::GetDeviceRange() > 1 ? kFastMirrorDelay : kSlowMirrorDelay);
}

}  // namespace

void MainGameplay::HidePoints() {
    if (panels.Panel_Tutorial_0->active) Level::SetTutorial(1);
    if (panels.Panel_Tutorial_1->active || panels.Panel_Tutorial_2->active) HideMainPanels(true);
    // Nothing slides while the game's clock stands still.
    for (const auto panel : kWaitingPanels) (panels.*panel)->Hide(!paused);

    if (std::exchange(state_->held_after_delivery, false)) {
        truck->rigidbody->SetKinematic(false);
        GetReadyToDriveOff();
    }
    anypanel_open = false;
    state_->current_point = OpenPoint::kNone;
    SetSlowedDown(state_->ferrycrossing);
}

void MainGameplay::ReturnToDriving() {
    HidePoints();
    HideMainPanels(true);
}

// Opens a panel that waits for the player in place of the driving HUD.
void MainGameplay::Ask(FlyPanel& panel) {
    if (Object* balance = panel.Owner().Find("val_balance"))
        balance->Require<ui::Label>().SetText(Euros(Level::GetMoney()));
    HideMainPanels(false);
    panel.Show(true);
    anypanel_open = true;
}

// The same, with the truck on its brakes.
void MainGameplay::Hold(FlyPanel& panel) {
    Ask(panel);
    SetSlowedDown(true);
}

void MainGameplay::SetSlowedDown(bool slowed_down) {
    isSlowedDown = slowed_down;
    StopTruck();
}

void MainGameplay::ShowControls() { Hold(*panels.Panel_ControllerMapping); }

void MainGameplay::HideMainPanels(bool on) {
    const bool in_cab = on && !driver_mode;
    SwitchAtOnce({panels.Panel_Dashboard, panels.Panel_Left, panels.Panel_Right}, in_cab);
    SwitchAtOnce({panels.Panel_WalkLeft, panels.Panel_WalkRight}, driver_mode);
    if (in_cab) SetGUISteering();
    canvas_swheel->Owner().SetActive(in_cab && StoredDrivingMode() == DrivingMode::OnScreenWheel);
    if (Level::multiplayer) panels.Mp_Top_Panel->SetActive(on);
}

void MainGameplay::SetGUISteering() {
    State& state = *state_;
    const auto mode = StoredDrivingMode();
    state.controls.ShowSteering(mode);
    state.controls.ShowPedals(mode, Level::GetSliderPedals());
    canvas_swheel->Owner().SetActive(mode == DrivingMode::OnScreenWheel && state.swheel_set);
    if (!state.swheel_set) state.last_update_swheel = Now();

    truck->drivetrain->canStall = mode == DrivingMode::RealMode;
    const Transmission chosen = Level::GetGear() == 1 ? Transmission::kManual : Transmission::kAutomatic;
    state.transmission_mode = mode == DrivingMode::RealMode ? Transmission::kHShifter : chosen;
    state.controls.ShowGearbox(state.transmission_mode);
}

void MainGameplay::DrivingModeSet() {
    Level::SetSetDrivingPopup(true);
    panels.Panel_DrivingMode->Hide(true);
    Controls().RefreshSteeringMode();
    GetReadyToDriveOff();
    if (!Level::multiplayer) cinematic_intro->ShowPoint();
}

void MainGameplay::SwitchUIMirrors(bool restore_from_settings) {
    const int wanted = restore_from_settings ? Level::GetMirrorsMode() : state_->ui_mirrors_mode + 1;
    const bool is_possible = Level::GetRenderMirrors() && wanted >= 0 && wanted < kMirrorModeCount;
    const MirrorMode mode = is_possible ? static_cast<MirrorMode>(wanted) : kMirrorsOff;
    state_->ui_mirrors_mode = mode;
    Level::SetMirrorsMode(mode);

    const bool left = mode == kLeftMirror || mode == kBothMirrors;
    const bool right = mode == kRightMirror || mode == kBothMirrors;
    state_->controls.ShowMirrors(left, right, Level::GetRenderMirrors());
    truck->SwitchMirrors(mode != kMirrorsOff);
    RunMirror(truck->rearcamdelayer_l, left);
    RunMirror(truck->rearcamdelayer_r, right);
}

void MainGameplay::DriverInOut() {
    if (driver_mode) {
        main_camera->UpdateTargets();
        driver_mode = false;
        driver->GetIn();
        driver->Owner().SetActive(false);
        HideMainPanels(false);
        truck->EnterDriver();
    } else {
        HideMainPanels(false);
        driver_mode = true;
        truck->DoorOpenClose(true);
        truck->ExitDriver();
    }
    main_camera->ExteriorCamera();
    main_camera->cam_exterior->TurnTo(kDoorViewYaw);
}

void MainGameplay::DriverFinishedExit() {
    truck->DoorOpenClose(false);
    HideMainPanels(true);
    driver->Owner().SetActive(true);
    driver->GetOut(*truck->ref_driver_exitpos);
    main_camera->HumanCamera(*driver->root_pos);
    main_camera->cam_exterior->TurnTo(0);
}

void MainGameplay::DriverFinishedEnter() {
    main_camera->cam_exterior->TurnTo(0);
    truck->DoorOpenClose(false);
    HideMainPanels(true);
}

}  // namespace fw
