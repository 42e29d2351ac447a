/*
 * Runs the tutorial's camera as a state machine: `status` names the shot or panel on show, and a
 * table gives each shot its length, place and drift. The frame update slides the camera and, once
 * a shot's time is up, asks for the next status. That change is a routine that fades to black,
 * begins the new status and fades back. A status without a row in the table opens a panel instead,
 * and the frame update then does nothing until another shot is asked for.
 */
#include "game/gameplay/cinematic_intro.h"

#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/ui/widget.h"
#include "game/cameras/camera_controller.h"
#include "game/gameplay/main_gameplay.h"
#include "game/profile/city.h"
#include "game/profile/company.h"
#include "game/profile/level.h"
#include "game/ui/fly_panel.h"

namespace fw {
namespace {

using Status = CinematicIntro::Status;

struct Shot {
    Status status;
    double seconds;
    Vec3 eye, subject;  // relative to what it shows
    Vec3 slide{};       // m/s, along the camera's own axes
};

// Rows are looked up by status, so their order here does not matter; the order of play comes from
// the enum.
constexpr Shot kShots[] = {
    {Status::kFirstShot, 2.5, {-4.6, 0.9, 9.2}, {0, 1.9, 1}, {-0.2, 0, 0}},
    {Status::kSecondShot, 2, {-4.5, 2.2, 3.2}, {-0.6, 2.3, 1.7}, {-0.2, 0.05, 0}},
    {Status::kThirdShot, 2, {-5.2, 3.4, -8.5}, {0, 1.7, 0.5}, {0.2, -0.05, 0}},
    {Status::kWarehouseShot, 3, {-5, 3, -5}, {0, 1, 0}},
    {Status::kTrailerShot, 3, {5.5, 7.4, 12.07}, {0, 1.5, 0}},
};
// A cut takes this long twice, once to black and once back.
constexpr double kFadeSeconds = 1;

const Shot* ShotOf(Status status) {
    const Shot* shot = std::ranges::find(kShots, status, &Shot::status);
    return shot == std::end(kShots) ? nullptr : shot;
}

// The current city must have at least one company.
const Object& FirstWarehouse(const MainGameplay& main) {
    return main.cities.at(main.GetCurrCity())->companies.at(0)->Owner();
}

// The space in which a shot is laid out.
Pose StageOf(Status status, const MainGameplay& main, const Pose& truck) {
    if (status == Status::kWarehouseShot) return {FirstWarehouse(main).Position()};
    if (status == Status::kTrailerShot) return main.current_job->company->trailer_spawn->WorldPose();
    // Height is zeroed and only the heading is kept, so the truck's pitch and bounce do not tilt
    // or lift the shot. A truck at (5, 3, 7) gives a stage at (5, 0, 7).
    return {truck.position * Vec3{1, 0, 1}, Yaw(HeadingOf(truck.rotation * kForward))};  // it may still be dropping
}

}  // namespace

void CinematicIntro::OnCreate() { main_ = MainGameplay::Find(); }

void CinematicIntro::Initiate() {
    main_->HideMainPanels(false);
    Begin(Status::kFirstShot);
}

// Until the player has chosen how to drive, and been shown where the work is.
bool CinematicIntro::HoldsThePlayer() const {
    // The flag covers the fade to black, while `status` is still the old one. The range relies on
    // the order of the enum, and so takes in the welcome panel between the third shot and the
    // warehouse.
    return change_status_sent_ || (status >= Status::kFirstShot && status <= Status::kWarehouseShot);
}

void CinematicIntro::OnFrame() {
    const Shot* shot = ShotOf(status);
    if (!shot) return;
    Object& camera = main_->main_camera->Owner();
    // The slide is a point in the camera's own space, and the pose turns it into the new world
    // position.
    camera.SetPosition(camera.WorldPose() * (shot->slide * DeltaTime()));
    // The flag keeps a shot from asking for its successor again on every frame of the fade. The
    // next enumerator follows, so the third shot leads to the welcome and the trailer shot to the
    // coupling.
    if (!change_status_sent_ && SecondsSince(last_update_status_) > shot->seconds)
        ChangeStatus(static_cast<Status>(static_cast<int>(status) + 1));
}

// A cut asked for while another runs goes its own way beside it.
void CinematicIntro::ChangeStatus(Status next) {
    change_status_sent_ = true;
    StartRoutine(CutTo(next));
}

Routine CinematicIntro::CutTo(Status next) {
    ui::Widget& black = *main_->hud.black_transition;
    black.Owner().SetActive(true);
    for (double t = 0; t < kFadeSeconds; t += DeltaTime()) {
        black.alpha = t / kFadeSeconds;
        co_await NextFrame();
    }
    black.alpha = 1;
    // The camera jumps while the picture is black. No wait lies between this and clearing the
    // flag, so the frame update cannot see the old status with the flag down.
    Begin(next);
    change_status_sent_ = false;
    const double darkest = black.alpha;
    for (double t = 0; t < kFadeSeconds; t += DeltaTime()) {
        black.alpha = darkest * (1 - t / kFadeSeconds);
        co_await NextFrame();
    }
    black.alpha = 0;
    black.Owner().SetActive(false);
}

void CinematicIntro::Begin(Status next) {
    status = next;
    last_update_status_ = Now();
    if (const Shot* shot = ShotOf(next)) {
        const Pose stage = StageOf(next, *main_, Owner().WorldPose());
        return TakeCamera(stage * shot->eye, stage * shot->subject);
    }

    main_->main_camera->UpdateTargets();
    const HudPanels& panels = main_->panels;
    if (next == Status::kWelcome) return panels.Panel_Tutorial_0->Show(false);
    // The welcome has returned by now, so this switch to the exterior camera is for the later
    // panels.
    main_->main_camera->ExteriorCamera();
    if (next == Status::kCoupling) return panels.Panel_Tutorial_2->Show(false);
    (Level::GetControllerConnected() ? panels.Panel_ControllerMapping : panels.Panel_Tutorial_1)->Show(false);
}

void CinematicIntro::TakeCamera(const Vec3& eye, const Vec3& subject) {
    CameraController& camera = *main_->main_camera;
    // From the cab or from above, the truck and the lens are not fit for an outside view.
    const int players_mode = camera.curr_cam;
    camera.ExteriorCamera();
    camera.DisableEverything();
    // Put back after both calls, so that a mode they set does not replace the player's own choice
    // of view.
    camera.curr_cam = players_mode;
    // The eye and the subject must differ, since a zero vector gives no direction to look in.
    camera.Owner().SetPose({eye, LookRotation(subject - eye)});
}

}  // namespace fw
