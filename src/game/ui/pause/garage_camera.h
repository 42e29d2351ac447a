#pragma once

#include "engine/scene/object.h"

namespace fw {

class CamTouchGarage;
class Camera;

// Hands the garage's camera to the player, and glides it back to where it was put when they are done.
class GarageCamera : public Component {
public:
    void SetOrbiting(bool orbiting);

private:
    void OnCreate() override;
    void OnFrame() override;

    Handle<Camera> camera_;
    Handle<CamTouchGarage> cam_touch_garage_;
    Pose init_pos_cam_;
    double wide_field_of_view_ = 0;
};

}  // namespace fw
