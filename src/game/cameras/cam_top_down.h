#pragma once

#include "game/cameras/driving_camera.h"

namespace fw {

// Looks straight down, turned with the truck, and slides ahead or behind it with the chosen gear.
class CamTopDown final : public DrivingCamera {
public:
    // `target` is its place in neutral.
    Handle<Object> targetForward, targetReverse;

    // After the truck was put somewhere else: the camera is over it at once, whichever view is chosen.
    void RescueRefresh();

private:
    // Each time it is chosen, it starts over the truck.
    void OnEnable() override { offset_ = {}; }
    void OnLateFrame() override;

    Vec3 offset_{};  // from the target, in the truck's space, so that no truck outruns it
};

}  // namespace fw
