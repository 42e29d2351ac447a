#pragma once

#include <cmath>

#include "engine/scene/component.h"

namespace fw {

class Camera;

enum MirrorMode : int { kMirrorsOff, kRightMirror, kLeftMirror, kBothMirrors, kMirrorModeCount };

// Lets the mirror camera on its object draw single frames with pauses between them, and none while nobody looks.
class RearCameraDelayer : public Component {
public:
    bool render_camera = false;     // the HUD shows this mirror
    bool takes_odd_frames = false;  // so that no frame pays for both mirrors

    // Sets `render_camera`. Pauses are in game seconds, and the shortest that was asked for holds.
    void DelayRendering(double delay);
    void WatchFromCab(bool watched, double delay);
    // Leaves a still picture.
    void RenderOnce() { once_ = true; }

private:
    void OnCreate() override;
    void OnLateFrame() override;

    Handle<Camera> camera_;
    double delay_ = INFINITY;
    double last_picture_ = 0;
    bool watched_from_cab_ = false;
    bool once_ = false;
};

}  // namespace fw
