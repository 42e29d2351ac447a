#pragma once

#include "game/cameras/driving_camera.h"

namespace fw {

// The driver's eyes. The head turns with a finger, a stick and the steering, and sways with the speed.
class CamTouchInt final : public DrivingCamera {
    void OnStart() override;
    void OnLateFrame() override;

    void Steer(const CameraGesture& gesture);

    Vec2 look_{};  // yaw and pitch, as the player has set them
    double steer_turn_ = 0;
    double zoom_ = 0;  // metres forward
    double sway_ = 0;  // metres back
};

}  // namespace fw
