#pragma once

#include "engine/render/gl/gl_shaders.h"

namespace fw {

class View;
struct Atmosphere;

// Draws the sky and what falls from it, with the view's uniforms already loaded.
class SkyPass {
public:
    explicit SkyPass(GlDevice& device) : device_(device) {}

    // Only where nothing else was drawn.
    void DrawSky(const View& view, const Atmosphere& air);
    void DrawRainAndSnow(const View& view, const Atmosphere& air);

private:
    void FollowEye(const Vec3& eye);

    GlDevice& device_;
    GlShader sky_{"sky"};
    GlShader precipitation_{"precipitation"};
    Vec3 last_eye_{};
    double last_time_ = 0;
    Vec3 eye_velocity_{};
};

}  // namespace fw
