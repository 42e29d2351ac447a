#pragma once

#include <vector>

#include "engine/render/render_settings.h"

namespace fw {

// Light adds up in linear values. The shaders square a colour to get them and take the root to get back, which is
// close to the sRGB curve and far cheaper.
inline Vec3f Rgb(const Color& color) { return {color.r, color.g, color.b}; }
inline Vec3f Linear(const Color& color) { return Rgb(color) * Rgb(color); }

// A point, a spot or a projector.
struct LocalLight {
    Vec3 position{};
    Vec3 forward = kForward;
    Vec3f color{};
    double strength = 0;
    double range = 0;
    Vec2 spread{};  // the tangents of half its width and half its height; none for a point
};

// All that lights one frame.
struct Lighting {
    static constexpr int kMostLocalLights = 4;

    Atmosphere atmosphere;
    Vec3 to_sun = kUp;  // or to the moon, when that is the brighter
    Vec3f sun{};
    bool sun_casts_shadows = false;
    Vec3f ambient_sky{};
    Vec3f ambient_ground{};
    std::vector<LocalLight> local_lights;
    const CubeMap* reflection = nullptr;
    double reflection_intensity = 1;
    double haze_distance = INFINITY;

    // From the render settings and the live lights, as they matter to someone at `eye`.
    void Gather(const Vec3& eye);
    // Even daylight for a subject seen by a camera so turned.
    static Lighting Studio(const Quat& camera_rotation);
};

}  // namespace fw
