/*
 * Eases the garage camera back to the pose it had at creation whenever the player is not orbiting
 * it, and fits its field of view to the screen each frame.
 */
#include "game/ui/pause/garage_camera.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "game/cameras/cam_touch_garage.h"
#include "game/cameras/camera_motion.h"

namespace fw {
namespace {

constexpr double kReturnShare = 0.05;  // of the way home, each frame

}  // namespace

void GarageCamera::SetOrbiting(bool orbiting) { cam_touch_garage_->SetEnabled(orbiting); }

void GarageCamera::OnCreate() {
    camera_ = Owner().Require<Camera>();
    cam_touch_garage_ = Owner().Require<CamTouchGarage>();
    // Taken before the player can orbit, so this is the pose to return to.
    init_pos_cam_ = Owner().WorldPose();
    wide_field_of_view_ = camera_->field_of_view;
    SetOrbiting(false);
}

void GarageCamera::OnFrame() {
    if (!camera_->IsEnabled()) return;
    // Worked out from the stored wide angle, not from the current one, so that the fitting does
    // not add up frame by frame.
    camera_->field_of_view = FieldOfViewFor(wide_field_of_view_, The<Screen>().Aspect());
    if (cam_touch_garage_->IsEnabled()) return;

    // Each frame leaves 95% of the distance, so after 60 frames about 5% remains.
    Owner().SetPose({Lerp(Owner().Position(), init_pos_cam_.position, kReturnShare),
                     Slerp(Owner().Rotation(), init_pos_cam_.rotation, kReturnShare)});
}

}  // namespace fw
