/*
 * Looks up the stored device class in a table and writes its row into the cameras, the weather,
 * the render settings and the step of the clock. The main camera and the developer's test share a
 * helper that gives each layer its own cull distance. The mirror instead gets one distance over a
 * span of layers.
 */
#include "game/gameplay/device_range.h"

#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/weather/weather_system.h"
#include "game/layers.h"
#include "game/profile/level.h"

namespace fw {
namespace {

// In metres; 0 is as far as the roads.
struct DrawDistances {
    // The rows of kClasses fill these by position, so a change of order here shifts the numbers of
    // each row. The named values in TestFOV have to follow this order too.
    double buildings, traffic, vegetation, street_objects, roads, water;
};

struct DeviceClass {
    DrawDistances distances;
    double fog_end;  // 0 leaves it
    bool fog;
    bool takes_options;     // shadows and anti-aliasing follow the player's settings; below, shadows are off and
                            // anti-aliasing is left as it is
    bool keeps_reflection;  // or the scene's own reflection is dropped
    Quality quality;
    double lod_bias;
    double physics_step;
};

constexpr int kLowestClass = -1;
// Row 0 is class -1 and row 4 is class 3, so a new class goes at the end.
constexpr DeviceClass kClasses[] = {
    {{80, 80, 0, 50, 300, 100}, 0, false, false, false, Quality::kLow, 1, 0.03},
    {{120, 110, 80, 80, 300, 100}, 0, false, false, false, Quality::kLow, 1, 0.03},
    {{150, 135, 80, 70, 450, 150}, 400, false, false, true, Quality::kMedium, 1, 0.025},
    {{170, 135, 120, 80, 550, 250}, 500, false, true, true, Quality::kHigh, 1, 0.02},
    {{220, 180, 100, 120, 800, 250}, 700, true, true, true, Quality::kHigh, 2, 0.02},
};

constexpr double kSkyNear = 1;
constexpr double kSkyFar = 4000;
constexpr double kNearDetailDistance = 100;
constexpr double kMirrorFar = 50;
constexpr double kMirrorLayerDistance = 80;  // from class 1 on
constexpr int kFirstMirrorLayer = 4;         // to the last that the scenes use
constexpr int kLastMirrorLayer = 29;

// A layer left at 0 is drawn up to the far plane, which is the road distance here. Clearing the
// whole array first therefore gives the layers not named below that reach.
void CameraCullDistances(Camera& camera, const DrawDistances& distances) {
    camera.far_clip = distances.roads;
    auto& layers = camera.layer_cull_distances;
    layers = {};
    layers[kLayerWater] = distances.water;
    layers[kLayerBuildings] = distances.buildings;
    layers[kLayerVegetation] = distances.vegetation;
    layers[kLayerRoads] = distances.roads;
    layers[kLayerTraffic] = layers[kLayerRemote] = distances.traffic;
    layers[kLayerStreetObjects] = layers[kLayerStreetDetail] = distances.street_objects;
    layers[kLayerNearDetail] = kNearDetailDistance;
}

}  // namespace

void DeviceRange(Camera& main_camera, Camera& sky_camera, WeatherSystem& weather) {
    const int stored = Level::GetDeviceRange();
    // Five rows from -1 on make 4 the first class refused. std::ssize is signed, so a stored -1
    // compares as -1 and not as a huge number. The return comes before the first write, so nothing
    // is half applied.
    if (stored < kLowestClass || stored >= kLowestClass + std::ssize(kClasses)) return;
    const DeviceClass& device = kClasses[stored - kLowestClass];

    CameraCullDistances(main_camera, device.distances);
    sky_camera.near_clip = kSkyNear;
    sky_camera.far_clip = kSkyFar;

    if (device.fog_end > 0) weather.fog_end_distance = device.fog_end;
    weather.shadows = device.takes_options && Level::GetShadowsHigh();

    RenderSettings& render = The<RenderSettings>();
    render.fog = device.fog;
    render.quality = device.quality;
    render.lod_bias = device.lod_bias;
    // GarageView::Leave brings the glow back by this same test, so the two have to change
    // together.
    render.glow = stored > 0;
    if (device.takes_options) render.anti_aliasing = Level::GetAntialiasing();
    if (!device.keeps_reflection) render.custom_reflection.reset();
    render.shadow_distance = RenderSettings::kUsualShadowDistance;

    The<Clock>().step_time = device.physics_step;
}

void TestFOV(Camera& main_camera, const TestDistances& typed) {
    constexpr double kWaterDistance = 100;
    constexpr double kRemoteTrucksShorterBy = 50;
    // A 0 would not hide a layer but let it reach the far plane, so one such value rejects the
    // whole set.
    if (std::min({typed.roads, typed.buildings, typed.street_objects, typed.vegetation, typed.traffic}) <= 0) return;
    CameraCullDistances(main_camera, {.buildings = static_cast<double>(typed.buildings),
                                      .traffic = static_cast<double>(typed.traffic),
                                      .vegetation = static_cast<double>(typed.vegetation),
                                      .street_objects = static_cast<double>(typed.street_objects),
                                      .roads = static_cast<double>(typed.roads),
                                      .water = kWaterDistance});
    // Has to follow the helper, which gives both traffic layers one distance: 135 typed leaves
    // this layer at 85.
    main_camera.layer_cull_distances[kLayerRemote] = std::max(typed.traffic - kRemoteTrucksShorterBy, 0.0);
    main_camera.layer_cull_distances[kLayerNearDetail] = 0;
}

void FitMirrorToDevice(Camera& mirror) {
    mirror.far_clip = kMirrorFar;
    auto& layers = mirror.layer_cull_distances;
    layers = {};
    // The end of the range is exclusive, so the + 1 takes in layer 29.
    std::fill(layers.begin() + kFirstMirrorLayer, layers.begin() + kLastMirrorLayer + 1,
              Level::GetDeviceRange() > 0 ? kMirrorLayerDistance : kMirrorFar);
    // Set after the fill, which could otherwise overwrite it.
    mirror.layer_cull_distances[kLayerVegetation] = 0;
}

}  // namespace fw
