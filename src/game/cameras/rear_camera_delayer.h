#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace fw {

class Camera;

enum MirrorMode : int { kMirrorsOff, kRightMirror, kLeftMirror, kBothMirrors, kMirrorModeCount };

// Lets the mirror camera on its object draw single frames with pauses between them.
class RearCameraDelayer : public Component {
public:
    // While it is set, the loops of DelayRendering go on. Once cleared, nothing of the game sets it again.
    bool render_camera = true;

    // Starts the loop that draws a frame and then waits `delay` game seconds, while `render_camera` is set. It takes
    // the place of the loop before, since one loop more for every call would throttle the mirror less and less, until
    // it drew every frame.
    void DelayRendering(double delay);
    // Draws a single frame, and leaves it as a still picture.
    void RenderOnce();

private:
    void OnCreate() override;
    Routine RenderLoop(double delay);
    Routine RenderFrame();
    void Draw(bool on);

    Handle<Camera> camera;
    RoutineId loop_ = RoutineId::kNone;
};

}  // namespace fw
