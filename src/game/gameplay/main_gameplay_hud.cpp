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

// Pointers to members, which HidePoints applies to its own panels. A panel opened through Ask
// belongs in this list: otherwise HidePoints would clear anypanel_open and leave it on the screen.
// Panel_DrivingMode is closed by DrivingModeSet instead.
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

// Passes false so that nothing slides, which also lets the change show while the game's clock
// stands still.
void SwitchAtOnce(std::initializer_list<FlyPanel*> panels, bool shown) {
    for (FlyPanel* panel : panels) shown ? panel->Show(false) : panel->Hide(false);
}

void RunMirror(RearCameraDelayer* delayer, bool shown) {
    // A truck may lack the camera of a mirror; then there is nothing to run.
    if (!delayer) return;
    if (shown) {
        // The delay between pictures means ten a second from device class 2 on and four a second
        // below it.
        delayer->DelayRendering(Level::GetDeviceRange() > 1 ? kFastMirrorDelay : kSlowMirrorDelay);
    } else {
        delayer->render_camera = false;
    }
}

}  // namespace

void MainGameplay::HidePoints() {
    // The tutorial panels must be asked before the loop below hides them, or the step would not be
    // stored and the HUD would not return.
    if (panels.Panel_Tutorial_0->active) Level::SetTutorial(1);
    if (panels.Panel_Tutorial_1->active || panels.Panel_Tutorial_2->active) HideMainPanels(true);
    // Nothing slides while the game's clock stands still.
    for (const auto panel : kWaitingPanels) (panels.*panel)->Hide(!paused);

    // Only a truck held after a delivery is freed and put in gear here, and only once. Without the
    // flag, closing any panel would shift the gearbox of a truck that was merely passing a point.
    if (std::exchange(state_->held_after_delivery, false)) {
        truck->rigidbody->SetKinematic(false);
        GetReadyToDriveOff();
    }
    anypanel_open = false;
    state_->current_point_id = OpenPoint::kNone;
    SetSlowedDown(false);
}

void MainGameplay::ReturnToDriving() {
    HidePoints();
    HideMainPanels(true);
}

// Opens a panel that waits for the player in place of the driving HUD.
void MainGameplay::Ask(FlyPanel& panel) {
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
    // Takes effect at once; while the flag is up, OnFrame repeats it after reading the keys, which
    // might otherwise release the brakes.
    StopTruck();
}

void MainGameplay::ShowControls() { Hold(*panels.Panel_ControllerMapping); }

void MainGameplay::HideMainPanels(bool on) {
    // The cab's panels need both `on` and a driver at the wheel, while the walking panels follow
    // driver_mode alone. So while the driver is on foot, a call with false still shows the walking
    // controls.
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
    if (mode == DrivingMode::OnScreenWheel) {
        canvas_swheel->Owner().SetActive(state.swheel_set);
        // Each call before the wheel is due puts it off by another full delay, counted in
        // ShowWheelWhenDue.
        if (!state.swheel_set) state.last_update_swheel = Now();
    } else {
        canvas_swheel->Owner().SetActive(false);
    }

    // Set before the check of the stored gearbox, so stalling follows the driving mode even when
    // that check returns early.
    truck->drivetrain->canStall = mode == DrivingMode::RealMode;
    const int gear = Level::GetGear();
    // A stored gearbox that is neither leaves the gearbox as it is.
    if (mode != DrivingMode::RealMode && gear != 0 && gear != 1) return;
    // Real mode takes the H-shifter whatever gearbox is stored. In the other modes a stored 1
    // gives the manual gearbox and 0 the automatic.
    state.transmission_mode = mode == DrivingMode::RealMode ? Transmission::kHShifter
                              : gear == 1                   ? Transmission::kManual
                                                            : Transmission::kAutomatic;
    state.controls.ShowGearbox(state.transmission_mode);
}

void MainGameplay::DrivingModeSet() {
    // EngageFirstGear waits for this flag, so a new player's truck gets no gear from there before
    // the choice is made.
    Level::SetSetDrivingPopup(true);
    panels.Panel_DrivingMode->Hide(true);
    Controls().RefreshSteeringMode();
    GetReadyToDriveOff();
    if (!Level::multiplayer) cinematic_intro->ShowPoint();
}

namespace {

// The mode after this one, wrapping round. A mode stored far out of range must not overflow on the way.
int NextMirrorMode(int mode) {
    const long long next = (static_cast<long long>(mode) + 1) % kMirrorModeCount;
    // The remainder of a negative number is negative or zero in C++, so one addition of the count
    // brings it into range.
    return static_cast<int>(next < 0 ? next + kMirrorModeCount : next);
}

}  // namespace

void MainGameplay::SwitchUIMirrors(bool restore_from_settings) {
    State& state = *state_;
    const bool can_render = Level::GetRenderMirrors();
    // Disabled rendering outranks both the stored mode and the button. Otherwise the settings are
    // read on a restore, and a press moves on from the current mode.
    state.ui_mirrors_mode = !can_render             ? kMirrorsOff
                            : restore_from_settings ? Level::GetMirrorsMode()
                                                    : NextMirrorMode(state.ui_mirrors_mode);
    const int mode = state.ui_mirrors_mode;
    // A mode stored out of range leaves the mirrors as they are, until the button is pressed again.
    if (mode < kMirrorsOff || mode >= kMirrorModeCount) return;
    // Stored in each of the three cases, so a mode forced to off by disabled rendering is also
    // what the next restore reads.
    Level::SetMirrorsMode(mode);
    if (mode == kMirrorsOff) {
        state.controls.ShowMirrors(false, false, can_render);
        // The cab's own mirrors stay in sight from the seat.
        if (main_camera->curr_cam != kCameraInterior) truck->SwitchMirrors(false);
        for (RearCameraDelayer* delayer : {truck->rearcamdelayer_l.get(), truck->rearcamdelayer_r.get()})
            if (delayer) delayer->render_camera = false;
        return;
    }

    const bool left = mode == kLeftMirror || mode == kBothMirrors;
    const bool right = mode == kRightMirror || mode == kBothMirrors;
    state.controls.ShowMirrors(left, right, can_render);
    truck->SwitchMirrors(true);
    RearCameraDelayer* left_delayer = truck->rearcamdelayer_l;
    // Below device class 2 both mirrors go through the two calls further down, which give them the
    // slower pace.
    if (mode == kBothMirrors && Level::GetDeviceRange() > 1) {
        // The left one runs already, since the truck's mirrors were switched on.
        RunMirror(truck->rearcamdelayer_r, true);
        return;
    }
    // Both cameras are set even when one mirror shows, so that the camera of the mirror just
    // hidden stops rendering.
    RunMirror(left_delayer, left);
    RunMirror(truck->rearcamdelayer_r, right);
}

void MainGameplay::DriverInOut() {
    // Only begins the change. The HUD stays hidden until DriverFinishedEnter or DriverFinishedExit
    // brings back the controls that suit the new place.
    if (driver_mode) {
        main_camera->UpdateTargets();
        // Must precede the HideMainPanels call below, which would otherwise keep the walking
        // controls on the screen while the driver climbs in.
        driver_mode = false;
        driver->GetIn();
        driver->Owner().SetActive(false);
        HideMainPanels(false);
        truck->EnterDriver();
    } else {
        // Here the order is the reverse: called while driver_mode is still false, it hides the
        // cab's panels without showing the walking ones yet.
        HideMainPanels(false);
        driver_mode = true;
        truck->DoorOpenClose(true);
        truck->ExitDriver();
    }
    main_camera->ExteriorCamera();
}

void MainGameplay::DriverFinishedExit() {
    truck->DoorOpenClose(false);
    // driver_mode is already true, so this brings up the walking controls and not the dashboard.
    HideMainPanels(true);
    driver->Owner().SetActive(true);
    driver->GetOut(*truck->ref_driver_exitpos);
    main_camera->HumanCamera(*driver->root_pos);
}

void MainGameplay::DriverFinishedEnter() {
    truck->DoorOpenClose(false);
    // driver_mode was cleared when the driver began to get in, so this shows the dashboard and
    // sets up the steering again.
    HideMainPanels(true);
}

}  // namespace fw
