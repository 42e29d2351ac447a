// The handlers of the dialogs, and of the driver on foot.
#include "engine/core/clock.h"
#include "game/driving_mode.h"
#include "game/gameplay/cb_radio.h"
#include "game/gameplay/controls/input_controller.h"
#include "game/gameplay/hud/ui_job.h"
#include "game/gameplay/main_gameplay.h"
#include "game/gameplay/on_foot/third_person_player.h"
#include "game/gameplay/on_foot/third_person_player_control.h"
#include "game/multiplayer/gameplay_gpgs.h"
#include "game/profile/job.h"
#include "game/profile/level.h"
#include "game/services/plugins_wrapper.h"
#include "game/ui/fly_panel.h"
#include "game/ui/pause/pause_menu.h"

namespace fw {
namespace {

constexpr int kVideoReward = 3000;  // euros
constexpr double kSecondsBetweenRewards = 100;

// Goes by the panel's own active flag, so a panel closed by other means opens on the next press.
void Toggle(FlyPanel& panel, bool animated) { panel.active ? panel.Hide(animated) : panel.Show(animated); }

void Replace(FlyPanel& leaving, FlyPanel& coming) {
    leaving.Hide(true);
    coming.Show(true);
}

}  // namespace

void InputController::AddTutorial() {
    // RealMode must stay the highest mode and the numbers must run from 0 without gaps: each one
    // ends a handler name, as in BtnDrivingMode0, and is also the value stored in Level.
    for (int mode = 0; mode <= static_cast<int>(DrivingMode::RealMode); ++mode) {
        handlers_.On("BtnDrivingMode" + std::to_string(mode), [this, mode] {
            // Stored first, so that StoredDrivingMode already gives the new mode when
            // DrivingModeSet runs.
            Level::SetDrivingMode(mode);
            main->DrivingModeSet();
        });
    }
    handlers_.On("BtnCloseTutorial0", [this] {
        main->HidePoints();
        // A controller steers in every mode, so there is nothing to choose.
        if (Level::GetControllerConnected()) return main->DrivingModeSet();
        main->panels.Panel_DrivingMode->Show(true);
    });
}

void InputController::AddServicePoints() {
    // All these buttons share one way back: a further dialog that ends in driving needs only its
    // handler name in this list.
    for (const char* close :
         {"BtnClosePanels", "BtnCloseSlowDown", "BtnCloseAxles", "BtnCloseDoubleTrailerRewardVideo"})
        Forward(close, &MainGameplay::ReturnToDriving);
    Forward("SliderFuelRefill", &MainGameplay::SliderFuelRefill);
    Forward("BtnRefill", &MainGameplay::Refill);
    Forward("BtnRepair", &MainGameplay::Repair);
    Forward("BtnOilChange", &MainGameplay::OilChange);
    // The driver sleeps with the brakes off.
    handlers_.On("BtnSleep", [this] {
        main->isSlowedDown = false;
        main->Sleep();
        main->StopTruck();
    });
    Forward("BtnEat", &MainGameplay::Eat);
    handlers_.On("BtnOutOfFuel", [this] {
        main->Pause(true);
        // Chosen after Pause, so that this panel has the last word over any that Pause may set.
        main->pause_menu->SetPanel(PausePanelId::kRescue);
    });
}

void InputController::AddJobs() {
    // Looks the row up at each press, so no reference to a UIJob is kept. The handlers outlive
    // this function and therefore copy row, which holds only this.
    const auto row = [this](int index) -> UIJob& {
        return UIJob::RowOf(main->panels.Panel_Warehouse_1->Owner(), index);
    };
    handlers_.On("TakeJob", [this, row](int index) { row(index).TakeJob(*main); });
    handlers_.On("SetJob", [this, row](int index) { row(index).SetJob(*main); });
    Forward("BtnShowJobsList", &MainGameplay::ShowJobList);
    handlers_.On("BtnGetTruckAxles",
                 [this] { Replace(*main->panels.Panel_Warehouse_1, *main->panels.Panel_NeedAxes); });
    handlers_.On("BtnGetDoubleTrailersJob",
                 [this] { Replace(*main->panels.Panel_Warehouse_1, *main->panels.Panel_WatchRewardVideo); });
    handlers_.On("BtnTrailerWatchReward", [this] {
        // Set before TakeJob, so the flag is already up while the job is being taken. temp_job has
        // to point to a job by the time this button is pressed.
        main->show_fullad = true;
        main->TakeJob(*main->temp_job);
    });
    Forward("BtnAutoPark", &MainGameplay::AutoPark);
    // The fee is asked for in the pause menu.
    handlers_.On("BtnCancelJob", [this] {
        main->Pause(true);
        main->pause_menu->SetPanel(PausePanelId::kCancelJob);
    });
    handlers_.On("BtnGetNextJob", [this] {
        main->ReturnToDriving();
        main->multiplayer_gpgs->NextJob();
    });
    handlers_.On("BtnWatchRewarded", [this] { BtnWatchRewarded(); });
}

void InputController::BtnWatchRewarded() {
    // Exactly 100 seconds is still too soon: after a reward at 500 a press at 600 does nothing,
    // and one at 601 pays. The UTC time given to Level plays no part in this check.
    if (SecondsSince(last_update_reward_) <= kSecondsBetweenRewards) return;
    PluginsWrapper::ShowRewardedVideo();
    Level::SetLastTimeRewardedVideo(static_cast<int>(The<Clock>().UtcNow()));
    Level::AddMoney(kVideoReward);
    main->pause_menu->UpdateStats();
    // Moved only by a press that pays, so pressing too early does not lengthen the wait.
    last_update_reward_ = Now();
}

void InputController::AddRadio() {
    handlers_.On("BtnCBRadio", [this] {
        // Outside multiplayer the button toggles the radio panel; in multiplayer it opens or
        // closes the chat and leaves Panel_CBRadio alone.
        if (!Level::multiplayer) return Toggle(*main->panels.Panel_CBRadio, true);
        main->multiplayer_gpgs->OpenChat(!main->multiplayer_gpgs->IsChatOpen());
    });
    handlers_.On("BtnCBAskTraffic", [this] { main->cb_radio->AskTraffic(); });
    handlers_.On("BtnCBAskWeather", [this] { main->cb_radio->AskWeather(); });
    handlers_.On("BtnCBReplyTraffic", [this] { main->cb_radio->ReplyTraffic(); });
    handlers_.On("BtnCBReplyWeather", [this] { main->cb_radio->ReplyWeather(); });
    handlers_.On("SendChatMsg", [this] { main->multiplayer_gpgs->SendChatMsg(); });
}

void InputController::AddOnFoot() {
    // Fetches the component at each press, so main->driver is needed only when a handler runs, not
    // when it is added. The auto& return type keeps the result a reference, where plain deduction
    // would copy it.
    const auto walker = [this]() -> auto& { return main->driver->Owner().Require<ThirdPersonPlayerControl>(); };
    Forward("BtnDriverInOut", &MainGameplay::DriverInOut);
    handlers_.On("BtnDriverJump", [walker] { walker().Jump(); });
    handlers_.On("BtnDriverCrouch", [walker] { walker().Crouch(); });
    handlers_.On("BtnDriverSpit", [this] { main->driver->Spit(); });
}

void InputController::AddPhotos() {
    Forward("BtnTakeScreenshot", &MainGameplay::TakeScreenshot);
    Forward("BtnSaveScreenshot", &MainGameplay::SaveScreenshotToDisk);
    Forward("BtnCancelScreenshot", &MainGameplay::CancelScreenshot);
    handlers_.On("PauseBtnPhotoModeOff", [this] { main->PhotoMode(false); });
}

}  // namespace fw
