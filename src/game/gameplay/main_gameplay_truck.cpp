// Builds the driven truck and what hangs on it, at the start and when the player picks another.
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/art.h"
#include "engine/scene/scene.h"
#include "engine/ui/picture.h"
#include "game/cameras/camera_controller.h"
#include "game/cameras/minimap.h"
#include "game/cameras/vehicle_cameras.h"
#include "game/gameplay/career/stored_game.h"
#include "game/gameplay/device_range.h"
#include "game/gameplay/main_gameplay_state.h"
#include "game/gameplay/on_foot/third_person_player.h"
#include "game/profile/level.h"
#include "game/vehicle/effects/sound_controller.h"
#include "game/vehicle/effects/vehicle_realtime_reflection.h"
#include "game/vehicle/physics/vehicle_controller.h"
#include "game/vehicle/trailer.h"
#include "game/vehicle/vehicle.h"
#include "game/vehicle/vehicle_art.h"
#include "game/vehicle/vehicle_resources.h"
#include "game/world/traffic/traffic_area.h"

namespace fw {
namespace {

constexpr int kMirrorWidth = 96;  // pixels; a mirror is twice as high
constexpr int kSharpMirrorWidth = 160;

// Driven and showroom trucks both start here. The truck gets its `main` before InitVehicle runs,
// so the set-up can already reach the gameplay.
Vehicle& MakeTruck(MainGameplay& main, int truck_id, const Pose& pose, VehicleMode mode) {
    auto& truck = Instantiate(TruckArt(truck_id), pose).Require<Vehicle>();
    truck.main = main;
    truck.InitVehicle(mode);
    return truck;
}

// Glass, rear camera and on-screen picture share one texture: the camera draws into it and the
// other two show it. It is made for the first truck and kept in the picture, so later trucks draw
// into the same one. The cast below holds only while nothing but a RenderTexture is put there.
void FitMirror(Camera& camera, Material& glass, ui::Picture& picture) {
    if (!picture.texture) {
        // A device range of 2 gives 160 by 320 pixels, a range of 1 gives 96 by 192.
        const int width = Level::GetDeviceRange() > 1 ? kSharpMirrorWidth : kMirrorWidth;
        picture.texture = std::make_shared<RenderTexture>(width, 2 * width);
    }
    glass.texture = picture.texture;
    camera.target = std::static_pointer_cast<RenderTexture>(picture.texture);
    FitMirrorToDevice(camera);
}

}  // namespace

// Replaces the handle to the old truck without destroying it; that is left to the caller, as in
// ChangeVehicle. The saved kilometres start again at 0, since they belong to the truck.
void MainGameplay::BuildDrivenTruck(int truck_id, const Pose& pose) {
    truck = MakeTruck(*this, truck_id, pose, VehicleMode::Driven);
    if (!Level::multiplayer) truck->soundController->UpdateBlowoffSound();
    state_->saved_km = 0;
    minimap->MoveTruck(pose.position, truck->Owner().Heading());

    FitMirrors();
    SeatDriver();
    main_camera->main = this;
    main_camera->SwitchVehicle(truck->Owner().Require<VehicleCameras>());
    SwitchUIMirrors(true);
}

void MainGameplay::BuildShowroomTruck(int truck_id) {
    if (showroom_vehicle) {
        // Switched off first, so that it is gone before its successor is put on the same spot.
        showroom_vehicle->Owner().SetActive(false);
        Destroy(showroom_vehicle->Owner());
    }
    showroom_vehicle = MakeTruck(*this, truck_id, SpawnGarage->WorldPose(), VehicleMode::Showroom);
    showroom_vehicle->Owner().name += " (Showroom)";
}

void MainGameplay::FitMirrors() {
    // The left camera stands for both: a truck that has it must have the right one too.
    if (!truck->RearCamL) return;
    const auto& resources = RequireObject("VehicleResources").Require<VehicleResources>();
    FitMirror(*truck->RearCamL, *resources.mat_mirror_l, *state_->controls.ui_mirror_left);
    FitMirror(*truck->RearCamR, *resources.mat_mirror_r, *state_->controls.ui_mirror_right);
}

// The walking figure waits out of sight until the driver gets out.
void MainGameplay::SeatDriver() {
    if (!driver) driver = Instantiate("Characters/driver").Require<ThirdPersonPlayer>();
    driver->SetDrivingFreeze(true);
    driver->Owner().SetActive(false);
    driver_mode = false;
}

void MainGameplay::Couple(Trailer& trailer) {
    // AttachTrailer takes no argument, so the handle is set first.
    truck->trailer = trailer;
    truck->AttachTrailer();
}

// Swaps the driven truck for the one that StoredTruckId names, so the choice must be stored before
// the call. Pose, trailer and damage flag are read while the old truck still exists.
void MainGameplay::ChangeVehicle() {
    SaveGame();
    const Pose pose = truck->Owner().WorldPose();
    const Handle<Trailer> trailer = truck->trailer;
    const bool undamaged = truck->flag_no_damage;
    // The reflection rides on the truck, and goes over to the new one.
    std::vector<Handle<Object>> reflections;
    for (VehicleRealtimeReflection* reflection : truck->Owner().AllInTree<VehicleRealtimeReflection>()) {
        // Left on the truck, it would be destroyed with it.
        reflection->Owner().SetParent(nullptr);
        reflections.emplace_back(reflection->Owner());
    }
    // Out of the physical world at once, with its joint: the new truck takes its place in this very frame.
    truck->Owner().SetActive(false);
    Destroy(truck->Owner());

    BuildDrivenTruck(StoredTruckId(), pose);
    for (Object* reflection : reflections) {
        reflection->SetParent(&truck->Owner(), false);
        reflection->SetLocalPose({});
    }
    RestoreTruckCondition();
    truck->flag_no_damage = undamaged;
    truck->soundController->playsounds = true;
    // The new truck stands in the old pose and the trailer has not been moved here, so the two
    // still fit together.
    if (trailer) Couple(*trailer);
    truck->rigidbody->SetKinematic(true);
    GetReadyToDriveOff();

    // The new truck comes with its lamps off.
    state_->headlights_phase = truck->headlight_phase;
    state_->controls.ShowHeadlights(state_->headlights_phase);
    hud.handbrake_sprite->color = hud.btn_cruisecontrol->color = color_white;
    // The areas need a new target, as the old truck's object is being destroyed.
    for (TrafficArea* area : traffic_scripts)
        if (area) area->ChangeTarget(truck->Owner());
    SaveGame();
}

}  // namespace fw
