/*
 * Projects points onto a camera's picture, picks the main camera and passes cube maps on to the
 * renderer.
 */
#include "engine/render/camera.h"

#include "engine/platform/screen.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace fw {

Vec2i Camera::SizeInPixels() const { return target ? target->Size() : The<Screen>().size; }

std::optional<Vec2> Camera::WorldToScreen(const Vec3& point) const {
    const Vec3 local = Owner().WorldPose().Inverse() * point;
    if (local.z <= 0) return std::nullopt;
    const double half_height = orthographic ? orthographic_size : local.z * std::tan(Radians(field_of_view / 2));
    const Vec2 middle = Vec2(SizeInPixels()) / 2;
    // One scale serves both axes. In a picture 720 high, a point half_height above the middle
    // lands at 360 - 360 = 0, the top edge.
    return middle + Vec2{mirrored ? -local.x : local.x, -local.y} * (middle.y / half_height);
}

void Camera::RenderToCubeMap(CubeMap& cube, int face_mask) const {
    if (Renderer* renderer = FindService<Renderer>()) renderer->DrawCubeMap(*this, cube, face_mask);
}

Camera* Camera::Main() {
    Camera* main = nullptr;
    // Of equal orders, the first one listed wins.
    for (Camera* camera : AllLive())
        if (!camera->target && (!main || camera->order > main->order)) main = camera;
    return main;
}

}  // namespace fw
