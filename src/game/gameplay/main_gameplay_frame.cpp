// What the controller does in every frame. The order counts: each duty sees what those before it changed.
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/scene/art.h"
#include "engine/scene/scene.h"
#include "engine/ui/widget.h"
#include "engine/weather/weather_system.h"
#include "game/cameras/minimap.h"
#include "game/gameplay/career/career_rules.h"
#include "game/gameplay/climate.h"
#include "game/gameplay/controls/h_shifter.h"
#include "game/gameplay/controls/touch_steering_wheel.h"
#include "game/gameplay/hud/fades.h"
#include "game/gameplay/main_gameplay_state.h"
#include "game/gameplay/on_foot/third_person_player.h"
#include "game/profile/level.h"
#include "game/services/plugins_wrapper.h"
#include "game/ui/fly_panel.h"
#include "game/vehicle/effects/sound_controller.h"
#include "game/vehicle/physics/vehicle_controller.h"
#include "game/vehicle/vehicle.h"

namespace fw {
namespace {

// Set again in every frame, even before the game runs, so a change made elsewhere doesn't last.
constexpr int kTargetFrameRate = 60;

// Seconds
constexpr double kStartDelay = 0.5;
constexpr double kWheelDelay = 2;
constexpr double kIgnitionTime = 1;
constexpr double kYawnFade = 1;
constexpr double kLevelCheckInterval = 10;
constexpr double kAdDelay = 1;
constexpr double kCoverFade = 1;
constexpr double kFerryCrossing = 3;

constexpr double kStallRpm = 100;
constexpr double kEngineButtonTopSpeed = 5;  // in the player's unit
// Compared with vehicleSpeed_Km, so unlike the engine button's limit it doesn't vary with the
// player's unit.
constexpr double kStandstillKmh = 1;

// How near the door the driver must stand to get in, in metres. One truck's door is hard to walk up to.
constexpr double DoorReach(int truck_id) { return truck_id == 32 ? 3 : 1; }

}  // namespace

void MainGameplay::OnFrame() {
    The<Clock>().target_frame_rate = kTargetFrameRate;
    if (!go) return;
    state_->keys.Read();
    // Comes after the keys are read, so a held button overrides them. With both held, the right
    // one wins because it is written last.
    if (steer_left) Controls().steer = -1;
    if (steer_right) Controls().steer = 1;
    // Whatever the pedals say.
    if (isSlowedDown) StopTruck();
}

void MainGameplay::OnLateFrame() {
    // Until then there may be no truck, and nearly every duty below dereferences it.
    if (!go) return;
    State& state = *state_;
    FinishRegionSwitch();
    ShowDueAd();
    EngageFirstGear();
    ReopenPointPanel();
    WatchIgnition();
    state.gauges.ShowSpeed(*truck);
    state.gauges.ShowRevs(*truck);
    if (state.transmission_mode == Transmission::kManual) state.gauges.ShowGear(*truck);
    WatchStall();
    WatchGearbox();
    state.gauges.ShowFuel(*truck);
    ApplySkyExposure(*weather_system);
    TickFatigue();
    ShowCondition();
    // Reading the flag also takes it down, so each request starts one fade and not one per frame.
    if (std::exchange(state.fade_to_transparent, false)) {
        hud.transition->solid = false;
        StartRoutine(FadeOuter(hud.transition, kCoverFade));
    }
    if (Level::GetDeviceRange() > 1) hud.road_view->Require("rainDrops").SetActive(true);
    if (!state.doneOnce && SecondsSince(state.initial_last_update) > kStartDelay) DelayedStart();
    ShowContextButtons();
    ShowWheelWhenDue();
    EndDueWaits();
    CheckLevel();
    minimap->MoveTruck(truck->Owner().Position(), truck->Owner().Heading());
    // The sky draws its clouds round the camera wherever it goes.
    ApplySeason(*weather_system, truck->Owner().Position().z);
    ShowCabDoorButtons();
    if (state.ferrycrossing && SecondsSince(state.ferrytimer) > kFerryCrossing) LandFromTheFerry();
    // Closing the window leaves the game too. A tutorial that has hardly begun starts over instead.
    if (IsQuitRequested() && (Level::GetSavedOnce() || Level::GetSetDrivingPopup())) SaveGame();
}

void MainGameplay::FinishRegionSwitch() {
    // Asked in every frame while a switch is under way, so the traffic starts only once the
    // region's scene is there.
    if (!doItOnce || !The<Scenes>().IsLoaded(mapToBeChecked)) return;
    panels.Panel_Map_Transition->SetActive(false);
    StartTraffic();
    The<Art>().FreeUnused();
    // A player who paused during the load keeps the silence. In multiplayer the sound returns even
    // then.
    The<Audio>().paused = paused && !Level::multiplayer;
    doItOnce = false;
}

// Not before the scene has run a second.
void MainGameplay::ShowDueAd() {
    // An ad that can't be shown yet stays due, since the flag falls only after the call. A
    // connected controller holds it back for as long as it is connected.
    if (!show_fullad || Level::GetControllerConnected() || Now() <= kAdDelay) return;
    PluginsWrapper::ShowFullAd();
    show_fullad = false;
}

// A new player gets it only after choosing how to drive.
void MainGameplay::EngageFirstGear() {
    // Happens once per game. In real mode GetReadyToDriveOff does nothing, yet the flag is still
    // set, so a later change of mode doesn't put a gear in from here.
    if (state_->fwgearset || SecondsSince(state_->initial_last_update) <= kStartDelay) return;
    if (!Level::GetSetDrivingPopup()) return;
    GetReadyToDriveOff();
    state_->fwgearset = true;
}

void MainGameplay::ReopenPointPanel() {
    // A point noted while the engine runs waits here until the engine is off, then its panel
    // opens.
    if (truck->engine_on) return;
    switch (state_->current_point_id) {
        case OpenPoint::kNone: return;
        case OpenPoint::kFuel: PointFuel(); break;
        case OpenPoint::kService: PointService(); break;
        case OpenPoint::kSleep: PointSleep(); break;
    }
    // Cleared after the call, so that the panel opens once and not again in the next frame,
    // whatever the point's method stored.
    state_->current_point_id = OpenPoint::kNone;
}

void MainGameplay::WatchIgnition() {
    std::optional<double>& ignited_at = state_->ignited_at;
    if (!ignited_at || SecondsSince(*ignited_at) <= kIgnitionTime) return;
    ignited_at.reset();
    Controls().start_engine = false;
    // Follows the engine rather than being simply true: an engine switched off half a second after
    // its start leaves ignited_at set, and must stay silent when the second ends.
    truck->soundController->playsounds = truck->engine_on;
}

void MainGameplay::WatchStall() {
    // An engine still being started has low revs too, so it is judged only once WatchIgnition has
    // cleared ignited_at. As that runs earlier in the frame, a failed start is caught in the same
    // frame its second ends.
    if (state_->ignited_at || !truck->engine_on || truck->drivetrain->rpm >= kStallRpm) return;
    state_->controls.hShifter->ReturnToN();
    StartStopEngine(false);
}

void MainGameplay::WatchGearbox() {
    Drivetrain& drivetrain = *truck->drivetrain;
    const Transmission transmission = state_->transmission_mode;
    // Copied in every frame, so a mode chosen in SetGUISteering reaches the drivetrain without
    // further calls. Only the H-shifter leaves the clutch to the player.
    drivetrain.automatic = transmission == Transmission::kAutomatic;
    drivetrain.autoClutch = transmission != Transmission::kHShifter;
    // A request that meets a gear change is dropped, so this one is repeated. Gears chosen by hand are left alone.
    if (transmission == Transmission::kAutomatic && state_->gear_reverse && drivetrain.gear != kGearReverse)
        Controls().GearReverse();
}

void MainGameplay::TickFatigue() {
    if (SecondsSince(state_->last_update_fatigue) <= 1) return;
    // Fatigue advances by ticks and not by elapsed time. The next second counts from this frame,
    // so a frame of three seconds brings one tick, not three.
    state_->last_update_fatigue = Now();
    switch (state_->fatigue.Tick()) {
        case Fatigue::Yawn::kNone: break;
        case Fatigue::Yawn::kBegins:
            sounds.yawn_audio->Play();
            StartRoutine(FadeIn(hud.yawning, kYawnFade));
            break;
        case Fatigue::Yawn::kEnds: StartRoutine(FadeOuter(hud.yawning, kYawnFade)); break;
    }
    state_->gauges.ShowRest(state_->fatigue.Percent());
}

void MainGameplay::ShowCondition() {
    if (SecondsSince(state_->last_update_damage) <= 1) return;
    state_->last_update_damage = Now();
    state_->gauges.ShowCondition(*truck);
}

void MainGameplay::ShowWheelWhenDue() {
    // SetGUISteering restarts this delay as long as swheel_set is false and the on-screen wheel is
    // chosen.
    if (state_->swheel_set || SecondsSince(state_->last_update_swheel) <= kWheelDelay) return;
    if (StoredDrivingMode() == DrivingMode::OnScreenWheel) canvas_swheel->Owner().SetActive(true);
    // Set in the other driving modes too, so that a wheel chosen later needn't wait.
    state_->swheel_set = true;
}

void MainGameplay::CheckLevel() {
    if (SecondsSince(state_->last_update_levelup) <= kLevelCheckInterval) return;
    state_->last_update_levelup = Now();
    // The level is worked out from the total experience, so whatever earns experience needn't
    // raise the level itself; the change shows within about ten seconds.
    Level::SetLevel(LevelAfterCheck(Level::GetLevel(), Level::GetTotalXP()));
}

void MainGameplay::ShowContextButtons() {
    hud.btn_start_stop->SetActive(Controls().vehicleSpeed <= kEngineButtonTopSpeed);
}

void MainGameplay::ShowCabDoorButtons() {
    hud.btn_get_out->SetActive(!Level::multiplayer && !driver_mode && Controls().vehicleSpeed_Km < kStandstillKmh);
    // The rest needs a driver on foot. In the cab the button for getting in is left as it was.
    if (!driver_mode) return;
    const double to_door = glm::distance(driver->Owner().Position(), truck->ref_driver_exitpos->Position());
    // At 2.5 m from the door the driver can get into truck 32, whose reach is 3 m, but into no
    // other, where it is 1 m.
    hud.btn_get_in->SetActive(driver->IsLive() && to_door < DoorReach(truck->veh_id));
}

}  // namespace fw
