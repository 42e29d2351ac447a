#pragma once

#include "engine/scene/object.h"
#include "game/cameras/camera_motion.h"

namespace fw {

class CameraController;
class Vehicle;
class VehicleController;

// A script that moves the main camera after the driven truck. It sits beside the CameraController.
class DrivingCamera : public Component {
public:
    Handle<Object> target;

protected:
    void OnCreate() override;

    // There is a truck to follow, and the game is not paused, unless for a photo.
    bool IsFollowing() const;
    const Vehicle& Truck() const;
    const VehicleController& Controls() const;
    CameraGesture ReadGesture() const;
    double Sway(const SpeedSway& sway) const;

private:
    Handle<CameraController> switcher_;
};

}  // namespace fw
