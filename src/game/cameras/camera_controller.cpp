/*
 * Chooses which of the camera scripts moves the one camera, and fits the truck, the HUD and the
 * lens to that choice. Enter is the centre of it: it switches all the scripts off and one on, then
 * sets the clipping, the projection, the truck's look and the dashboard. UpdateTargets has to run
 * for each new truck, since it hands the truck's anchors to the scripts before entering a mode
 * again. The field of view is set in each late frame.
 */
#include "game/cameras/camera_controller.h"

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "game/cameras/cam_fixed.h"
#include "game/cameras/cam_top_down.h"
#include "game/cameras/cam_touch_int.h"
#include "game/cameras/orbit_cameras.h"
#include "game/cameras/vehicle_cameras.h"
#include "game/gameplay/main_gameplay.h"
#include "game/layers.h"
#include "game/profile/level.h"
#include "game/vehicle/effects/sound_controller.h"
#include "game/vehicle/physics/vehicle_controller.h"
#include "game/vehicle/vehicle.h"

namespace fw {
namespace {

// Metres
constexpr double kNearClip = 1;
constexpr double kNearClipInCab = 0.2;
constexpr double kBackOffForTrailer = 4;
constexpr double kFarthestSolo = 12;
constexpr double kFarthestWithTrailer = 20;
constexpr double kNearestOnFoot = 2;
constexpr double kFarthestOnFoot = 3;

constexpr double kDropSeconds = 0.1;
constexpr double kShakeSeconds = 0.5;

constexpr double kFieldOfView = 60;
constexpr double kExteriorFieldOfView = 50;
constexpr double kWidensAboveKmh = 50;
constexpr double kWideningPerKmh = 0.05;
constexpr double kWideningRate = 2;

// Photos are taken from outside or from the cab.
int ModeCount() { return MainGameplay::photomode ? kCameraInterior + 1 : kCameraModeCount; }

// Doubles as the wrap-around: a step past the last mode gives the exterior, as does a stored
// number out of range. In photo mode the step after the interior already does so.
CameraMode ModeOrExterior(int mode) {
    return mode >= 0 && mode < ModeCount() ? static_cast<CameraMode>(mode) : kCameraExterior;
}

bool HasSmallDashboard(int mode) { return mode == kCameraInterior || mode == kCameraTopDown; }

}  // namespace

void CameraController::OnCreate() {
    // Has to come before any Enter, which writes to the camera.
    cam = Owner().Require<Camera>();
    curr_cam = ModeOrExterior(Level::GetGameCamera());
    DisableEverything();
}

void CameraController::OnStart() { ShowOnHud(); }

Vehicle* CameraController::Truck() const { return truck_; }

// The order has to match CameraMode, because Enter uses the mode as an index.
std::array<Component*, kCameraModeCount> CameraController::Scripts() const {
    return {cam_exterior, cam_interior, cam_fixed, cam_topdown, cam_front, cam_drop};
}

void CameraController::UpdateTargets() {
    const VehicleCameras& anchors = *veh_cameras;
    // Set before the trailer is asked for below and before Enter, which fits the truck to the mode
    // only when there is one.
    truck_ = anchors.Owner().Require<Vehicle>();
    cam_exterior->target = anchors.CameraLookAtPoint;
    // Takes back what HumanCamera set; the distance limits follow with ZoomTrailer below.
    cam_exterior->on_foot = false;
    cam_exterior->height_adjustment = anchors.viewHeight;
    cam_exterior->Init();
    cam_interior->target = anchors.interiorCamera;
    cam_fixed->target = anchors.topCamera;
    cam_topdown->target = anchors.topDownCamera;
    cam_topdown->targetForward = anchors.topDownCameraForward;
    cam_topdown->targetReverse = anchors.topDownCameraReverse;
    cam_front->target = anchors.frontCamera;
    cam_drop->target = anchors.dropCamera;
    ZoomTrailer(static_cast<bool>(truck_->trailer));
    Enter(ModeOrExterior(curr_cam));
}

void CameraController::SwitchVehicle(VehicleCameras& anchors) {
    veh_cameras = anchors;
    UpdateTargets();
}

void CameraController::NextCamera() {
    Enter(ModeOrExterior(curr_cam + 1));
    // Stores the mode after wrapping, so a new game opens with a valid one. Entering a mode by way
    // of UpdateTargets stores nothing.
    Level::SetGameCamera(curr_cam);
}

void CameraController::Enter(CameraMode mode) {
    curr_cam = mode;
    // With all of them off first, no two scripts move the camera at once.
    DisableEverything();
    Scripts()[mode]->SetEnabled(true);
    if (mode == kCameraFront) cam_front->Init();
    if (mode == kCameraDrop) StartRoutine(LetGoOfDropAnchor());

    cam->near_clip = mode == kCameraInterior ? kNearClipInCab : kNearClip;
    cam->orthographic = mode == kCameraTopDown;
    if (truck_) ShowTruckFor(mode);
    ShowOnHud();
}

void CameraController::ShowTruckFor(CameraMode mode) const {
    const bool in_cab = mode == kCameraInterior;
    VehicleCameras& anchors = *veh_cameras;
    if (anchors.needs_interior_change) {
        anchors.interiorMesh->SetActive(in_cab);
        // From the cab the body is moved to the layer for mirrors, while the interior mesh takes
        // its place.
        anchors.SetExteriorLayer(in_cab ? kLayerMirrorsOnly : kLayerExterior);
    }
    if (anchors.needs_human_hide && anchors.human_mesh)
        anchors.human_mesh->SetActive(!in_cab && mode != kCameraTopDown);
    truck_->soundController->SwitchSoundsIntensity(!in_cab);
    truck_->SetCabView(in_cab);
}

void CameraController::ShowOnHud() const {
    // A mode can be entered before there is a HUD, which is why OnStart shows it again. The one
    // label answers for all the widgets used below, which are not checked themselves.
    if (!main || !main->hud.cameraNumberLabel) return;
    const HudWidgets& hud = main->hud;
    hud.big_dashboard->SetActive(!HasSmallDashboard(curr_cam));
    hud.small_dashboard->SetActive(HasSmallDashboard(curr_cam));
    hud.cameraNumberLabel->SetText(fmt::format("{}/{}", curr_cam + 1, int{kCameraModeCount}));
    hud.screenshotCameraNumberLabel->SetText(curr_cam == kCameraInterior ? "Interior" : "Exterior");
}

Routine CameraController::LetGoOfDropAnchor() {
    co_await Seconds(kDropSeconds);
    // By now the camera has taken its place at the anchor. With the script off it stays there
    // while the truck drives on.
    cam_drop->SetEnabled(false);
}

// A trailer moves both the distance and the near limit back by 4 metres: a view distance of 8
// becomes 12. The far limit goes from 12 to 20.
void CameraController::ZoomTrailer(bool zoom_out) {
    if (!veh_cameras) return;
    const double back_off = zoom_out ? kBackOffForTrailer : 0;
    cam_exterior->distance = veh_cameras->viewDistance + back_off;
    cam_exterior->distMinLimit = veh_cameras->viewMinDistance + back_off;
    cam_exterior->distMaxLimit = zoom_out ? kFarthestWithTrailer : kFarthestSolo;
}

// Changes only the exterior camera's settings and does not switch to it. UpdateTargets brings the
// truck's values back.
void CameraController::HumanCamera(Object& driver) {
    cam_exterior->target = driver;
    cam_exterior->on_foot = true;
    cam_exterior->distMinLimit = kNearestOnFoot;
    cam_exterior->distMaxLimit = kFarthestOnFoot;
}

void CameraController::DisableEverything() {
    for (Component* script : Scripts()) script->SetEnabled(false);
}

void CameraController::RescueRefresh() { cam_topdown->RescueRefresh(); }

void CameraController::Shake() {
    // In other modes the request is dropped, not kept for later.
    if (curr_cam == kCameraExterior) cam_exterior->shake = kShakeSeconds;
}

void CameraController::OnLateFrame() {
    if (curr_cam != kCameraExterior) {
        // Set at once, so on a return to the exterior the view eases from 60 towards its goal.
        cam->field_of_view = kFieldOfView;
    } else if (truck_) {
        const double kmh = truck_->vehicleController->vehicleSpeed_Km;
        // The whole speed counts, not just the part above 50: at 50 km/h the goal is 50 degrees,
        // just above it about 52.5, and at 100 it is 55. The easing below smooths that step.
        const double goal = kExteriorFieldOfView + (kmh > kWidensAboveKmh ? kmh * kWideningPerKmh : 0);
        cam->field_of_view = Lerp(cam->field_of_view, goal, Ease(kWideningRate, DeltaTime()));
    }
}

}  // namespace fw
