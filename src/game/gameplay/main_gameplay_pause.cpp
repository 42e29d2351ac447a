// The pause view in the garage, and the photo mode that is reached from it.
#include "engine/audio/audio_source.h"
#include "engine/core/device.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/label.h"
#include "engine/ui/localization.h"
#include "engine/ui/picture.h"
#include "engine/ui/ui.h"
#include "game/cameras/camera_controller.h"
#include "game/gameplay/main_gameplay_state.h"
#include "game/gameplay/on_foot/third_person_player.h"
#include "game/gameplay/photo_file.h"
#include "game/profile/level.h"
#include "game/services/plugins_wrapper.h"
#include "game/ui/fly_panel.h"
#include "game/ui/pause/pause_menu.h"
#include "game/ui/popup.h"
#include "game/vehicle/vehicle.h"

namespace fw {
namespace {

constexpr int kPreviewWidth = 800;  // units
// How strongly the garage's walls shine on the showroom truck
constexpr double kPauseReflections = 0.9;
// Used on the way back from photo mode, where the garage is entered again with another colour and
// much weaker reflections.
constexpr double kAfterPhotoReflections = 0.1;

// The banner is moved by destroying it and creating it again at the other edge. With a controller
// connected it is left alone.
void MoveBanner(bool to_top) {
    if (Level::GetControllerConnected()) return;
    PluginsWrapper::DestroyAdBanner();
    PluginsWrapper::CreateGameplayBanner(to_top);
}

// A room's world cannot be stopped.
void StopWorld(bool stopped) {
    // In a room a request to stop turns into a request to run, so the clock is set to 1 and the
    // sound goes on.
    stopped &= !Level::multiplayer;
    The<Clock>().time_scale = stopped ? 0 : 1;
    The<Audio>().paused = stopped;
}

// The viewfinder without a photo, or else the photo.
void ShowPhoto(const Object& panel, std::shared_ptr<Texture> photo) {
    panel.Require("btn_take_screenshot").SetActive(!photo);
    panel.Require("screenshot_preview").SetActive(photo != nullptr);
    panel.Require("photo_report").SetActive(false);
    // The width is fixed and the height follows the photo's proportions: 1280 by 720 pixels give
    // 800 by 450 units. Without a photo there is no size to read.
    if (photo)
        panel.Require<ui::Widget>("screenshot_border")
            .SetSize({kPreviewWidth, kPreviewWidth * photo->Height() / photo->Width()});
    // Moved from last, because the lines above still read the photo. The picture then holds the
    // texture, and SaveScreenshotToDisk fetches it from there.
    panel.Require<ui::Picture>("screenshot_texture").texture = std::move(photo);
}

}  // namespace

void MainGameplay::Pause(bool on) {
    // A save made under the opening cover would pass for a career that has had its tutorial.
    if (!state_->doneOnce) return;
    // The flag is set before the views change. The banner and the road view get the opposite
    // value, since they belong to driving.
    paused = on;
    MoveBanner(!on);
    StopWorld(on);
    hud.road_view->SetActive(!on);
    on ? OpenPauseView() : ClosePauseView();
}

void MainGameplay::OpenPauseView() {
    state_->garage.Enter({HexToColor("7D8B9C"), kPauseReflections});
    hud.transition->Owner().SetActive(false);
    panels.Panel_OutOfFuel->Hide(false);
    popup->HideWhenPaused();
    HidePoints();
    sounds.pause_theme_song->Play();

    // Saving comes before the statistics, because SaveGame adds the distance and time since the
    // last save to the totals.
    SaveGame();
    panels.Panel_Pause->Show(false);
    pause_menu->RefreshDrivers();
    pause_menu->SetPanel(PausePanelId::kMain);
    pause_menu->UpdateStats();
}

// Undoes OpenPauseView and gives the controls back to the player.
void MainGameplay::ClosePauseView() {
    state_->garage.Leave();
    sounds.pause_theme_song->Stop();
    panels.Panel_Pause->Hide(false);
    ui::SetFocus(nullptr);
    HideMainPanels(true);
    // Photo mode makes the truck kinematic and does not release it on its way out, so the release
    // happens here, when driving resumes.
    truck->rigidbody->SetKinematic(false);
    // The pause has closed the only way to a room's next job.
    if (Level::multiplayer && !current_job) Hold(*panels.Panel_JobDone);
}

// Swaps the pause view for the photo view and back. The paused flag is left untouched, so the game
// still counts as paused while photos are taken.
void MainGameplay::PhotoMode(bool on) {
    photomode = on;
    // Entering and leaving both drop the last photo, so the mode opens with an empty viewfinder.
    ShowPhoto(panels.Panel_PhotoMode->Owner(), nullptr);
    if (on) {
        state_->garage.Leave();
        panels.Panel_Pause->Hide(false);
        panels.Panel_PhotoMode->Show(false);
        ui::SetFocus(nullptr);
        // The clock runs again in photo mode, so the truck's body has to be made kinematic to stay
        // where it is.
        The<Clock>().time_scale = 1;
        truck->rigidbody->SetKinematic(true);
        // The view must be saved before ExteriorCamera changes it; the way out restores it from
        // saved_cam.
        main_camera->SaveCamera();
        main_camera->ExteriorCamera();
    } else {
        main_camera->curr_cam = main_camera->saved_cam;
        main_camera->UpdateTargets();
        // When the driver is out on foot, the camera has to follow him again and not the truck.
        if (driver->IsLive()) main_camera->HumanCamera(*driver->root_pos);
        // Entering set the clock to 1, so the world is stopped again, except in a room.
        StopWorld(true);
        state_->garage.Enter({HexToColor("673C25"), kAfterPhotoReflections});
        panels.Panel_PhotoMode->Hide(false);
        panels.Panel_Pause->Show(false);
        pause_menu->SetPanel(PausePanelId::kMain);
    }
}

void MainGameplay::TakeScreenshot() { StartRoutine(CaptureScreen()); }

// Runs over several frames: the panel is hidden, the finished frame is read, and the panel returns
// with the photo in it.
Routine MainGameplay::CaptureScreen() {
    Object& panel = panels.Panel_PhotoMode->Owner();
    panel.SetActive(false);
    sounds.camera_shutter->Play();
    // The screen can be read only once the frame is drawn, and this frame is drawn without the
    // panel, so no buttons end up in the photo.
    co_await EndOfFrame();
    const auto photo = std::make_shared<Texture>(ReadScreen(), TextureWrap::kClamp);
    // SaveScreenshotToDisk may ask for the pixels much later, so the texture has to keep them.
    photo->keeps_pixels = true;
    ShowPhoto(panel, photo);
    panel.SetActive(true);
    // The player may have left photo mode during the wait. Stopping the clock then would freeze a
    // game that is running again.
    if (photomode) The<Clock>().time_scale = 0;
}

// Takes the photo from the preview picture, and does nothing when there is none.
void MainGameplay::SaveScreenshotToDisk() {
    const Object& panel = panels.Panel_PhotoMode->Owner();
    const std::shared_ptr<Texture> photo = panel.Require<ui::Picture>("screenshot_texture").texture;
    if (!photo) return;
    // Only a photo that could not be written is worth a word.
    const bool saved = SavePhoto(photo->Pixels(), The<Device>().user_folder).has_value();
    panel.Require("photo_report").SetActive(!saved);
    if (!saved) panel.Require<ui::Label>("photo_report/text").SetText(Localize("PhotoNotSaved"));
}

void MainGameplay::CancelScreenshot() { ShowPhoto(panels.Panel_PhotoMode->Owner(), nullptr); }

}  // namespace fw
