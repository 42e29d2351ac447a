#pragma once

#include <array>

#include "engine/scene/object.h"

namespace fw {

class CamFixed;
class CamFront;
class CamTopDown;
class CamTouchExt;
class CamTouchInt;
class Camera;
class MainGameplay;
class Vehicle;
class VehicleCameras;

enum CameraMode : int {
    kCameraExterior,
    kCameraInterior,
    kCameraFixedTop,
    kCameraTopDown,
    kCameraFront,
    kCameraDrop,
    kCameraModeCount,
};

// Sits on the main camera with the scripts of the six modes, and lets one of them move it.
class CameraController : public Component {
public:
    Handle<MainGameplay> main;
    Handle<VehicleCameras> veh_cameras;  // of the driven truck
    Handle<Camera> cam;
    Handle<CamTouchExt> cam_exterior;
    Handle<CamTouchInt> cam_interior;
    Handle<CamFixed> cam_fixed, cam_drop;
    Handle<CamFront> cam_front;
    Handle<CamTopDown> cam_topdown;
    int curr_cam = kCameraExterior;
    int saved_cam = kCameraExterior;
    bool restrict_pressed = false;  // the HUD's camera touch area is held

    // Points every script at `veh_cameras` and enters the current mode afresh.
    void UpdateTargets();
    // The same, for another truck.
    void SwitchVehicle(VehicleCameras& anchors);
    // Steps to the next mode and stores it.
    void NextCamera();
    void Enter(CameraMode mode);
    void ExteriorCamera() { Enter(kCameraExterior); }
    void InteriorCamera() { Enter(kCameraInterior); }
    void FixedTopCamera() { Enter(kCameraFixedTop); }
    void TopDownCamera() { Enter(kCameraTopDown); }
    void ExteriorFrontCamera() { Enter(kCameraFront); }
    void DropCamera() { Enter(kCameraDrop); }
    void ZoomTrailer(bool zoom_out);
    // The exterior orbit follows the driver on foot.
    void HumanCamera(Object& driver);
    void SaveCamera() { saved_cam = curr_cam; }
    // Leaves the camera to someone else, until the next UpdateTargets.
    void DisableEverything();
    void RestrictPressed(bool is_down) { restrict_pressed = is_down; }
    // After the truck was put somewhere else: the camera is over it at once, and the views that follow the truck go
    // on from there.
    void RescueRefresh();
    // Jolts the exterior view.
    void Shake();
    // The one that `veh_cameras` belonged to at the last UpdateTargets.
    Vehicle* Truck() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;

    // By mode.
    std::array<Component*, kCameraModeCount> Scripts() const;
    void ShowTruckFor(CameraMode mode) const;
    void ShowOnHud() const;
    Routine LetGoOfDropAnchor();

    Handle<Vehicle> truck_;
};

}  // namespace fw
