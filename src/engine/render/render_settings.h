#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/service.h"

namespace fw {

class CubeMap;

enum class Quality { kLow, kMedium, kHigh };

// The open air. A live WeatherSystem keeps it up to date, and puts it back to these values when it is switched off.
struct Atmosphere {
    Color zenith = Color::Hex(0x3f78c8);
    Color horizon = Color::Hex(0xc4d8ea);   // also the colour of the haze
    Color sun_glow = Color::Hex(0x201a10);  // added to the horizon on the sun's side
    Color cloud_light = kWhite;
    Color cloud_shade = Color::Hex(0xaebcd0);
    Vec3 to_sun{0.48, 0.64, -0.6};
    Vec3 to_moon = -kUp;
    double cloud_cover = 0.3;
    double stars = 0;
    double haze_distance = INFINITY;  // at which half of a thing's colour is lost
    double fog_end = INFINITY;        // while there is fog
    // From 0 to 1:
    double night = 0;  // how far lamps and windows are on
    double wetness = 0;
    double rain = 0;
    double snow = 0;
};

// How the whole scene is lit and how well it is drawn. It outlives scenes: each sets what it cares about.
struct RenderSettings : Service {
    static constexpr double kUsualShadowDistance = 80;

    Color ambient_sky = Color::Hex(0xb0bed6);  // the light from above; less of it comes back from the ground
    Atmosphere atmosphere;
    bool fog = false;  // thickens the haze towards the atmosphere's fog end
    // What shiny things mirror instead of the sky, unless their material has a map of its own.
    std::shared_ptr<CubeMap> custom_reflection;
    double reflection_intensity = 1;

    Quality quality = Quality::kHigh;               // the lowest has no sun shadows
    double lod_bias = 1;                            // scales the distances of detail levels
    double shadow_distance = kUsualShadowDistance;  // metres ahead of the camera; the shorter, the sharper
    bool anti_aliasing = false;
    bool glow = false;        // lights bleed into the dark
    double render_scale = 1;  // of the scene; the overlay always has the screen's own pixels
};

}  // namespace fw
