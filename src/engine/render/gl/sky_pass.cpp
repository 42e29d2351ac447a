/*
 * Draws the sky as one screen-filling shape and rain and snow as triangles without vertex data,
 * both tested against the depth that is already there. Directions, colours and amounts go in as
 * shader parameters. The pass keeps the eye's last place and time between calls, to smear what
 * falls by its speed relative to the eye.
 */
#include "engine/render/gl/sky_pass.h"

#include "engine/core/clock.h"
#include "engine/render/frame/lighting.h"
#include "engine/render/frame/stock_textures.h"
#include "engine/render/frame/view.h"
#include "engine/render/gl/gl_assets.h"
#include "engine/render/gl/packing.h"

namespace fw {
namespace {

struct Precipitation {
    double Atmosphere::*amount;
    int most;  // at the highest quality
    Vec3 velocity;
    double radius;
    double blur_seconds;
    double sway;
    double opacity;
};

constexpr Precipitation kPrecipitations[] = {
    {&Atmosphere::rain, 2400, {0.96, -9.6, 0.48}, 0.007, 0.04, 0, 0.42},
    {&Atmosphere::snow, 3000, {0.48, -1.44, 0.24}, 0.028, 0.008, 0.35, 0.95},
};

constexpr double kFastestEye = 60;  // m/s; more is a cut to another place

}  // namespace

void SkyPass::DrawSky(const View& view, const Atmosphere& air) {
    // The rays through the picture's middle, and from there to its right and upper edges.
    const Mat4 rows = glm::transpose(view.ViewProjection());
    // The inverse's columns answer to clip x, clip y and depth, so a pixel at (x, y) looks along
    // rays[0] * x + rays[1] * y + rays[2].
    const glm::dmat3 rays = glm::inverse(glm::transpose(glm::dmat3(Vec3(rows[0]), Vec3(rows[1]), view.Forward())));
    const glm::vec4 parameters[] = {{rays[0], 0}, {rays[1], 0}, {rays[2], 0}, {air.to_sun, 0}, {air.to_moon, 0}};
    const glm::ivec4 packed{PackUnits(Rgb(air.cloud_light)), PackUnits(Rgb(air.cloud_shade)),
                            PackUnits({air.cloud_cover, air.stars, 0}), 0};
    Bind(TextureUnit::kMain, *The<StockTextures>().billows);
    sky_.Use(FeatureIf(air.stars > 0, kStars), parameters, packed);
    device_.Set({.depth = DepthUse::kTest});
    device_.FillScreen();
}

void SkyPass::DrawRainAndSnow(const View& view, const Atmosphere& air) {
    FollowEye(view.Eye().position);
    const double share = The<RenderSettings>().quality == Quality::kLow ? 0.5 : 1;
    for (const Precipitation& kind : kPrecipitations) {
        // Half of the full rain at low quality gives 2400 * 0.5 * 0.5 = 600 drops, which are 1800
        // vertices below.
        const int count = static_cast<int>(kind.most * air.*kind.amount * share);
        if (count == 0) continue;
        // Seen by a resting eye, rain is smeared over about 0.39 m and snow over about 1.2 cm.
        const glm::vec4 parameters[] = {{kind.velocity, kind.radius},
                                        {(kind.velocity - eye_velocity_) * kind.blur_seconds, kind.sway},
                                        {view.Forward(), kind.opacity}};
        precipitation_.Use(0, parameters);
        device_.Set({.depth = DepthUse::kTest, .blends = true});
        device_.DrawWithoutVertices(count * 3);
    }
}

void SkyPass::FollowEye(const Vec3& eye) {
    const double seconds = Now() - std::exchange(last_time_, Now());
    const Vec3 moved = eye - std::exchange(last_eye_, eye);
    // At 60 frames a second, a move of a metre or more in one frame leaves the velocity as it was,
    // and a lesser one pulls it about 8% of the way. The test for zero guards the division when no
    // time has passed.
    if (seconds > 0 && glm::length(moved) < kFastestEye * seconds)
        eye_velocity_ = Lerp(eye_velocity_, moved / seconds, 5 * seconds);
}

}  // namespace fw
