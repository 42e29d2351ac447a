#include "game/vehicle/effects/vehicle_realtime_reflection.h"

#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/gameplay/main_gameplay.h"
#include "game/layers.h"
#include "game/profile/level.h"
#include "game/vehicle/vehicle.h"

namespace fw {
namespace {

constexpr int kCubeSize = 128;
constexpr double kReach = 70;  // metres
constexpr Vec3 kEye{0, 2.5, 0};
constexpr LayerMask kMirrored = LayerBit(kLayerRoads) | LayerBit(kLayerBuildings);

}  // namespace

void VehicleRealtimeReflection::OnStart() {
    main_ = MainGameplay::Find();
    if (!main_ || Level::GetDeviceRange() < 2) return SetEnabled(false);
    camera_ = Owner().AddChild("CubemapCamera").Add<Camera>();
    camera_->SetEnabled(false);
    camera_->culling_mask = kMirrored;
    camera_->far_clip = kReach;
}

void VehicleRealtimeReflection::OnLateFrame() {
    Vehicle* truck = main_->truck;
    if (!truck || MainGameplay::paused || Now() < rests_until_) return;
    if (!cube_) cube_ = std::make_shared<CubeMap>(kCubeSize);
    if (next_face_ == 0) camera_->Owner().SetPose({truck->Owner().TransformPoint(kEye)});
    camera_->RenderToCubeMap(*cube_, 1 << next_face_);
    if (++next_face_ < CubeMap::kFaceCount) return;
    next_face_ = 0;
    rests_until_ = Now() + updateRate;
    ShowOn(*truck);
}

void VehicleRealtimeReflection::OnDisable() {
    cube_.reset();
    next_face_ = 0;
}

void VehicleRealtimeReflection::ShowOn(Vehicle& truck) const {
    for (MeshRenderer* renderer : truck.reflection_renderers) renderer->OwnMaterial().reflection_map = cube_;
}

}  // namespace fw
