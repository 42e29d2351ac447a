/*
 * Swaps a material's reflection between a fixed cube map and one rendered from the main camera's
 * pose. Starting and disabling both put the fixed one back and drop the live one.
 */
#include "game/world/props/reflection.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace fw {
namespace {

constexpr double kMirroredDistance = 150;  // metres

}  // namespace

void Generate2DReflection::UseStaticCubemap() {
    live_cubemap_.reset();
    reflectingMaterial->reflection_map = staticCubemap;
}

Camera& Generate2DReflection::CubeCamera() {
    if (!camera_) {
        camera_ = Owner().AddChild("CubemapCamera").Add<Camera>();
        // Disabled, so that it draws only when OnLateFrame asks it to.
        camera_->SetEnabled(false);
        camera_->far_clip = kMirroredDistance;
        camera_->culling_mask = mask;
    }
    return *camera_;
}

void Generate2DReflection::OnLateFrame() {
    const Camera* main_camera = Camera::Main();
    if (!useRealtimeReflection || !main_camera) return;
    // Made once and then drawn over, so a new `textureSize` counts only after the live map has
    // been dropped.
    if (!live_cubemap_) reflectingMaterial->reflection_map = live_cubemap_ = std::make_shared<CubeMap>(textureSize);
    Camera& camera = CubeCamera();
    camera.Owner().SetPose(main_camera->Owner().WorldPose());
    camera.RenderToCubeMap(*live_cubemap_);
}

}  // namespace fw
