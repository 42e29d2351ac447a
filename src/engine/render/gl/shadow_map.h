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

    // In metres from the map's middle, along the sun's axes.
    Vec3 PlaceOf(const Vec3& point) const { return view_.Eye().Inverse() * point; }
    double Side() const { return side_; }

private:
    GlTexture depth_;
    GlFramebuffer framebuffer_;
    View view_;
    double side_ = 1;
};

}  // namespace fw
