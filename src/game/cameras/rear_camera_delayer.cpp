/*
 * Switches a camera on for one frame at a time through coroutines, which wait for the next frame
 * before they switch it off again.
 */
#include "game/cameras/rear_camera_delayer.h"

#include "engine/render/camera.h"

namespace fw {

void RearCameraDelayer::OnCreate() {
    camera = Owner().Require<Camera>();
    camera->SetEnabled(false);
}

void RearCameraDelayer::DelayRendering(double delay) {
    if (!render_camera) return;
    // The old loop may be stopped halfway through its frame with the camera on. The new one begins
    // by drawing and switches it off a frame later.
    StopRoutine(loop_);
    loop_ = StartRoutine(RenderLoop(delay));
}

void RearCameraDelayer::RenderOnce() { StartRoutine(RenderFrame()); }

// Without a picture to draw into, a camera would draw over the screen.
void RearCameraDelayer::Draw(bool on) { camera->SetEnabled(on && camera->target); }

Routine RearCameraDelayer::RenderLoop(double delay) {
    while (render_camera) {
        Draw(true);
        co_await NextFrame();
        Draw(false);
        co_await Seconds(delay);
    }
}

Routine RearCameraDelayer::RenderFrame() {
    Draw(true);
    co_await NextFrame();
    Draw(false);
}

}  // namespace fw
