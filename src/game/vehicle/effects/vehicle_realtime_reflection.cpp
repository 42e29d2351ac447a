/*
 * Draws the surroundings of the truck into a cube map and hands it to the truck's reflective
 * materials. OnStart draws at once, then OnLateFrame redraws on a timer or in every frame, and
 * both go through UpdateCubemap, which creates the camera and cube when first needed.
 */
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

constexpr double kFirstUpdateAfter = 1;  // s

}  // namespace

VehicleRealtimeReflection::VehicleRealtimeReflection() : layerMask(LayerBit(kLayerRoads) | LayerBit(kLayerBuildings)) {}

void VehicleRealtimeReflection::OnStart() {
    main_ = MainGameplay::Find();
    if (!main_ || Level::GetDeviceRange() <= 1) return Destroy(*this);
    UpdateCubemap(CubeMap::kAllFaces);
    // These replace whatever was set on the component before it started.
    updateRate = 3;
    oneFacePerFrame = false;
    next_update_ = Now() + kFirstUpdateAfter;
}

void VehicleRealtimeReflection::OnLateFrame() {
    if (realtimeRendering) return UpdateReflections();
    if (Now() < next_update_) return;
    // Counting from the planned time keeps the rhythm: a start at 10 s redraws at 11, 14 and 17 s.
    next_update_ += updateRate;
    UpdateReflections();
}

void VehicleRealtimeReflection::UpdateReflections() {
    // One bit stands for one face: frame 8 gives 8 % 6 = 2, so the mask is 4.
    const int faces = oneFacePerFrame ? 1 << (The<Clock>().FrameCount() % CubeMap::kFaceCount) : CubeMap::kAllFaces;
    UpdateCubemap(faces);
}

void VehicleRealtimeReflection::UpdateCubemap(int faceMask) {
    if (!cam_) {
        cam_ = NewObject("CubemapCamera", {Owner().Position()}).Add<Camera>();
        cam_->culling_mask = layerMask;
        cam_->near_clip = nearClip;
        cam_->far_clip = farClip;
        // Disabled, as it is to draw only when RenderToCubeMap is called.
        cam_->SetEnabled(false);
    }
    Vehicle* truck = main_->truck;
    if (truck && !truck->reflection_renderers.empty()) {
        if (!rtex_) {
            rtex_ = std::make_shared<CubeMap>(cubemapSize);
            // It rides at the truck's origin. A truck that is changed for another hands it on first.
            Owner().SetParent(&truck->Owner(), false);
            Owner().SetLocalPose({});
        }
        // Assigned at each update, so that a new truck's renderers receive the cube too.
        for (MeshRenderer* renderer : truck->reflection_renderers) renderer->OwnMaterial().reflection_map = rtex_;
    }
    if (!rtex_) return;
    cam_->Owner().SetPose({Owner().Position()});
    cam_->RenderToCubeMap(*rtex_, faceMask);
}

void VehicleRealtimeReflection::OnDisable() {
    if (cam_) Destroy(cam_->Owner());
    cam_ = {};
    rtex_.reset();
}

}  // namespace fw
