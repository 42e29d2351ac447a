/*
 * Gives the camera scripts the truck, its controls and the player's gesture, all reached through
 * the CameraController on the same object.
 */
#include "game/cameras/driving_camera.h"

#include "game/cameras/camera_controller.h"
#include "game/gameplay/main_gameplay.h"
#include "game/vehicle/physics/vehicle_controller.h"
#include "game/vehicle/vehicle.h"

namespace fw {

void DrivingCamera::OnCreate() { switcher_ = Owner().Require<CameraController>(); }

bool DrivingCamera::IsFollowing() const {
    return target && switcher_->Truck() && (!MainGameplay::paused || MainGameplay::photomode);
}

// Dereferences without a check, as Controls and Sway do through it, so call these only once
// IsFollowing has returned true in the same frame.
const Vehicle& DrivingCamera::Truck() const { return *switcher_->Truck(); }

const VehicleController& DrivingCamera::Controls() const { return *Truck().vehicleController; }

CameraGesture DrivingCamera::ReadGesture() const { return ReadCameraGesture(switcher_->restrict_pressed); }

double DrivingCamera::Sway(const SpeedSway& sway) const {
    return sway.At(Controls().vehicleSpeed_Km, Controls().brakeValue);
}

}  // namespace fw
