#pragma once

#include "engine/render/frame/view.h"
#include "engine/render/gl/gl_device.h"

namespace fw {

// The depth of the ground ahead of the camera and of all that stands on it, as the sun sees it.
class ShadowMap {
public:
    ShadowMap();

    // Returns the sun's view, which culls as the camera's does.
    const View& Aim(const View& camera_view, const Vec3& to_sun, double distance);
    void DrawInto() const;
    void Bind() const { BindTexture(TextureUnit::kShadow, depth_); }

    // From places relative to `eye` to the map's u, v and depth.
    Mat4 MatrixFrom(const Vec3& eye) const;
    double MetresPerTexel() const { return metres_per_texel_; }

private:
    GlTexture depth_;
    GlFramebuffer framebuffer_;
    View view_;
    double metres_per_texel_ = 0;
};

}  // namespace fw
