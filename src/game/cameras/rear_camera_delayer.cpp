#include "game/cameras/rear_camera_delayer.h"

#include "engine/core/clock.h"
#include "engine/render/camera.h"

namespace fw {

void RearCameraDelayer::OnCreate() {
    camera_ = Owner().Require<Camera>();
    camera_->SetEnabled(false);
}

void RearCameraDelayer::DelayRendering(double delay) {
    render_camera = true;
    delay_ = std::min(delay_, delay);
}

void RearCameraDelayer::WatchFromCab(bool watched, double delay) {
    watched_from_cab_ = watched;
    delay_ = std::min(delay_, delay);
}

void RearCameraDelayer::OnLateFrame() {
    const bool is_due = (render_camera || watched_from_cab_) && SecondsSince(last_picture_) >= delay_;
    const bool has_turn = (The<Clock>().FrameCount() % 2 == 1) == takes_odd_frames;
    // Without a texture it would draw over the screen.
    const bool draws = (once_ || is_due) && has_turn && camera_->target;
    camera_->SetEnabled(draws);
    if (!draws) return;
    once_ = false;
    last_picture_ = Now();
}

}  // namespace fw
