/*
 * Works out what lights a frame, either from the live scene or as a fixed studio set-up. Gather
 * overwrites every field, so one Lighting can serve frame after frame. It picks a single sun,
 * turns spots, points and projectors into one common form, and keeps only the few that matter most
 * near the eye. The light thrown back by the ground is derived last, from the sun and sky already
 * stored.
 */
#include "engine/render/frame/lighting.h"

#include "engine/render/light.h"
#include "engine/render/projector.h"
#include "engine/scene/object.h"

namespace fw {
namespace {

constexpr Vec3f kGroundReflectance{0.32, 0.29, 0.23};
constexpr double kFarthestLocalLight = 150;  // beyond its own range
constexpr double kHazeDistancePerFogEnd = 1.5;

// A sun below the horizon has a negative height and is clamped, so that it takes nothing away from
// the sky's share.
Vec3f BounceOffGround(const Lighting& lighting) {
    return kGroundReflectance * (lighting.ambient_sky + lighting.sun * std::max(0.0, lighting.to_sun.y) * 0.5);
}

// The spread is a tangent of half the angle: 1 for a 90 degree spot. The cap at 170 degrees keeps
// it finite, as the tangent runs off to infinity towards 180.
LocalLight AsLocalLight(const Light& light, double strength) {
    const double spread = light.type == LightType::kSpot ? std::tan(Radians(std::min(light.spot_angle, 170.0) / 2)) : 0;
    return {
        light.Owner().Position(), light.Owner().Forward(), Linear(light.color), strength, light.range, Vec2{spread}};
}

LocalLight AsLocalLight(const Projector& projector, double night) {
    constexpr double kBrightness = 8;     // the road takes the beam at a grazing angle
    constexpr double kShareByDay = 0.12;  // to an eye that is used to daylight
    constexpr double kSpill = 40;         // metres
    constexpr double kHalfHeight = 0.29;
    return {.position = projector.Owner().Position(),
            .forward = projector.Owner().Forward(),
            .color = Linear(projector.color),
            .strength = projector.intensity * kBrightness * Lerp(kShareByDay, 1, night),
            .range = projector.far_clip * 2 + kSpill,
            .spread = {std::tan(Radians(projector.field_of_view / 2)), kHalfHeight}};
}

// Ranks lights by the gap between the eye and the edge of their range, which is negative inside
// it. A light 200 m away with a range of 60 has a gap of 140 and stays; with a range of 40 it has
// 160 and goes.
void KeepNearest(std::vector<LocalLight>& lights, const Vec3& eye) {
    const auto gap = [&](const LocalLight& light) { return glm::distance(light.position, eye) - light.range; };
    std::erase_if(lights, [&](const LocalLight& light) { return gap(light) > kFarthestLocalLight; });
    std::ranges::sort(lights, {}, gap);
    if (lights.size() > Lighting::kMostLocalLights) lights.resize(Lighting::kMostLocalLights);
}

}  // namespace

void Lighting::Gather(const Vec3& eye) {
    const RenderSettings& settings = The<RenderSettings>();
    atmosphere = settings.atmosphere;
    reflection = settings.custom_reflection.get();
    reflection_intensity = settings.reflection_intensity;
    haze_distance = atmosphere.haze_distance;
    if (settings.fog) haze_distance = std::min(haze_distance, atmosphere.fog_end * kHazeDistancePerFogEnd);

    const Light* brightest_sun = nullptr;
    local_lights.clear();
    for (const Light* light : Light::AllLive()) {
        const double strength = light->intensity * (light->by_night_only ? atmosphere.night : 1);
        if (light->type == LightType::kSun) {
            // Suns compete by plain intensity, without the night factor, and the first one found
            // wins a tie.
            if (!brightest_sun || light->intensity > brightest_sun->intensity) brightest_sun = light;
        } else if (light->type != LightType::kPool && strength > 0) {
            local_lights.push_back(AsLocalLight(*light, strength));
        }
    }
    // Projectors compete with the other lights for the same few places, so they must be added
    // before the cut.
    for (const Projector* projector : Projector::AllLive())
        local_lights.push_back(AsLocalLight(*projector, atmosphere.night));
    KeepNearest(local_lights, eye);

    // A light shines along its forward, so the way to the sun is the opposite. With no sun the
    // direction still is a valid one, and the black colour below makes it harmless.
    to_sun = brightest_sun ? -brightest_sun->Owner().Forward() : kUp;
    sun = brightest_sun ? Linear(brightest_sun->color) * brightest_sun->intensity : Vec3f{};
    sun_casts_shadows = brightest_sun && brightest_sun->casts_shadows && settings.quality > Quality::kLow;
    ambient_sky = Linear(settings.ambient_sky);
    // Reads to_sun, sun and ambient_sky, so it must follow all three.
    ambient_ground = BounceOffGround(*this);
}

// The sun's direction is given in the camera's own axes, above and behind it, and then turned with
// the camera, so the subject is lit alike from whichever side it is seen.
Lighting Lighting::Studio(const Quat& camera_rotation) {
    Lighting studio{.to_sun = camera_rotation * Normalized(Vec3{-0.35, 0.65, -0.7}),
                    .sun = {1.15, 1.1, 1},
                    .ambient_sky = {0.55, 0.6, 0.68}};
    studio.ambient_ground = BounceOffGround(studio);
    return studio;
}

}  // namespace fw
