#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/core/color.h"
#include "engine/render/listed.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace fw {

// What lies behind everything a camera draws.
enum class Backdrop {
    kSky,
    kColor,
    kCamerasBelow,  // what the cameras of a lower order drew; the sky if there are none
};

// Looks along its object's +z, and draws once a frame while it is live.
class Camera : public Listed<Camera> {
public:
    double field_of_view = 60;  // from bottom to top
    double near_clip = 0.3;
    double far_clip = 1000;
    // An orthographic camera sees no haze, and keeps no cull distances.
    bool orthographic = false;
    double orthographic_size = 5;  // half the height it sees, in metres
    bool mirrored = false;         // swaps left and right
    // It then looks from that camera's place with that camera's field of view, as a sky camera does.
    Handle<Camera> follows;

    LayerMask culling_mask = kAllLayers;
    LayerMask shadow_only_mask = 0;                          // layers that it does not see, but whose shadows it does
    std::array<double, kLayerCount> layer_cull_distances{};  // 0 is as far as it sees

    int order = 0;  // a higher one is drawn over a lower one
    Backdrop backdrop = Backdrop::kSky;
    Color background = kBlack;
    std::shared_ptr<RenderTexture> target;  // the screen without one

    Vec2i SizeInPixels() const;
    // Pixels from the top left corner; nothing for a point behind the camera.
    std::optional<Vec2> WorldToScreen(const Vec3& point) const;
    // Draws the faces whose bits are set, now, live or not. Without a renderer it does nothing.
    void RenderToCubeMap(CubeMap& cube, int face_mask = CubeMap::kAllFaces) const;

    // The live camera of the highest order that draws to the screen, if any.
    static Camera* Main();
};

}  // namespace fw
