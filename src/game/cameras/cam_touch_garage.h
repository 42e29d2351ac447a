#pragma once

#include "engine/scene/object.h"

namespace fw {

// Circles the showroom truck while the game is paused, at the pull of a finger or a stick.
class CamTouchGarage final : public Component {
public:
    Handle<Object> target;
    double distance = 9;
    double xSpeed = 1;  // degrees for each pixel of a drag
    double ySpeed = 0.5;
    double yMinLimit = 5;
    double yMaxLimit = 30;
    double initialAngle = 0;        // taken off the yaw
    double height_adjustment = 18;  // added to the pitch it starts from

private:
    void OnStart() override;
    void OnLateFrame() override;

    double x_ = 0, y_ = 0;
};

}  // namespace fw
