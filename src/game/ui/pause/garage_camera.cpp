#include "game/ui/pause/garage_camera.h"

#include "engine/core/clock.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "game/cameras/cam_touch_garage.h"
#include "game/cameras/camera_motion.h"

namespace fw {
namespace {

constexpr double kReturnRate = 3.08;  // a twentieth of the way in a sixtieth of a second

}  // namespace

void GarageCamera::SetOrbiting(bool orbiting) { cam_touch_garage_->SetEnabled(orbiting); }

void GarageCamera::OnCreate() {
    camera_ = Owner().Require<Camera>();
    cam_touch_garage_ = Owner().Require<CamTouchGarage>();
    init_pos_cam_ = Owner().WorldPose();
    wide_field_of_view_ = camera_->field_of_view;
    SetOrbiting(false);
}

void GarageCamera::OnFrame() {
    if (!camera_->IsEnabled()) return;
    camera_->field_of_view = FieldOfViewFor(wide_field_of_view_, The<Screen>().Aspect());
    if (cam_touch_garage_->IsEnabled()) return;

    // Round the truck: the straight way home may lead through it.
    const double share = Ease(kReturnRate, RealDeltaTime());
    const Vec3 middle = cam_touch_garage_->target->Position();
    const Vec3 now = Owner().Position() - middle, home = init_pos_cam_.position - middle;
    const Vec3 outwards = Slerp(LookRotation(now), LookRotation(home), share) * kForward;
    Owner().SetPose({middle + outwards * Lerp(glm::length(now), glm::length(home), share),
                     Slerp(Owner().Rotation(), init_pos_cam_.rotation, share)});
}

}  // namespace fw
