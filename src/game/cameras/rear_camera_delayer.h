#pragma once

#include "engine/scene/component.h"

namespace fw {

class Camera;

enum MirrorMode : int { kMirrorsOff, kRightMirror, kLeftMirror, kBothMirrors, kMirrorModeCount };

// Lets the mirror camera on its object draw single frames with pauses between them, and none while nobody looks.
class RearCameraDelayer : public Component {
public:
    bool render_camera = false;  // the HUD shows this mirror
    bool seen_from_cab = false;

    // Sets `render_camera`. The shortest pause that was asked for holds; it is in game seconds.
    void DelayRendering(double delay);
    // Leaves a still picture.
    void RenderOnce() { once_ = true; }

private:
    void OnCreate() override;
    void OnLateFrame() override;

    Handle<Camera> camera_;
    double delay_ = 0.25;
    double next_picture_ = 0;
    bool once_ = false;
};

}  // namespace fw
