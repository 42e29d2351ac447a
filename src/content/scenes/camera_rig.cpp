/*
 * Builds the objects that carry a game's cameras: the main one with its modes and a sky camera,
 * and a minimap with two cameras that look straight down. Layers decide which camera draws what,
 * so a thing on the wrong layer is missing from a view or shows up in two. The parts of the map
 * lie at fixed heights, and those heights settle which mark covers which.
 */
#include "content/scenes/camera_rig.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/polyline.h"
#include "engine/render/texture.h"
#include "engine/scene/art.h"
#include "game/cameras/cam_fixed.h"
#include "game/cameras/cam_pinch_zoom.h"
#include "game/cameras/cam_top_down.h"
#include "game/cameras/cam_touch_int.h"
#include "game/cameras/camera_controller.h"
#include "game/cameras/minimap.h"
#include "game/cameras/orbit_cameras.h"
#include "game/layers.h"

namespace fw {
namespace {

constexpr LayerMask kNotInMainView = LayerBit(kLayerHorizon) | LayerBit(kLayerMap) | LayerBit(kLayerMapOverview) |
                                     LayerBit(kLayerGarage) | LayerBit(kLayerMirrorsOnly) | LayerBit(kLayerInterface);
constexpr double kTopDownView = 18;  // half its height, in metres

constexpr Vec2i kMinimapPixels{256, 256};
constexpr Vec2i kMapPixels{1280, 720};
constexpr double kOpeningMapView = 3000;
// 10 m above the destination's mark, so that the truck stays on top where the two meet.
constexpr double kTruckMarkHeight = 1010;
constexpr double kDestinationMarkHeight = 1000;
constexpr double kViewAhead = 0.4;  // how far the truck is below the minimap's middle, in half heights
constexpr Color kSea = Color::Hex(0x16232f);
constexpr Color kRouteColor = Color::Hex(0xffb020);

template <typename Orbit>
Orbit& AddOrbit(Object& camera) {
    auto& orbit = camera.Add<Orbit>();
    orbit.xSpeed = 0.3;
    orbit.ySpeed = 0.15;
    orbit.yMinLimit = -4;  // any lower, and a long view would dip under the road
    return orbit;
}

CamFront& AddFrontOrbit(Object& camera) {
    auto& orbit = AddOrbit<CamFront>(camera);
    orbit.distance = 6;
    orbit.distMaxLimit = 14;
    orbit.height_adjustment = 6;
    orbit.raycast_layermask = LayerBit(kLayerBuildings) | LayerBit(kLayerTraffic);
    return orbit;
}

// A pitch of 90 degrees turns the view from +z to straight down, which leaves +z at the top of the
// picture.
Pose LookingDownFrom(const Vec3& position) { return {position, Euler(90, 0, 0)}; }

Camera& AddMapCamera(Object& map, std::string name, const Vec2i& pixels) {
    Object& object = map.AddChild(std::move(name));
    object.SetLocalPose(LookingDownFrom(kUp * CamPinchZoom::kHeight));
    auto& camera = object.Add<Camera>();
    camera.orthographic = true;
    // Both marks must lie less than 100 m below CamPinchZoom::kHeight, or the map's cameras lose
    // them. A change to any of these heights has to respect that.
    camera.far_clip = 100;
    camera.culling_mask = LayerBit(kLayerMap);
    camera.backdrop = Backdrop::kColor;
    camera.background = kSea;
    camera.target = std::make_shared<RenderTexture>(pixels.x, pixels.y);
    return camera;
}

void AddZoomPoint(Object& truck, std::string name, double view) {
    // The point is a child of the truck's mark, so subtracting the mark's height brings it to
    // kHeight. It lies ahead by 0.4 of `view`, the picture's half height: a view of 500 would be
    // centred 200 m in front of the truck.
    const Vec3 place{0, CamPinchZoom::kHeight - kTruckMarkHeight, view * kViewAhead};
    truck.AddChild(std::move(name)).SetLocalPose(LookingDownFrom(place));
}

}  // namespace

// Works in two passes: the sky camera draws first, being one lower in order, and `main` then draws
// over its picture instead of clearing it. The order is read once, so set main.order before the
// call. The culling mask must be set before it too, since a later assignment could bring the
// horizon back into the main view.
void AddSkyCamera(Camera& main) {
    auto& sky = main.Owner().AddChild("sky_camera").Add<Camera>();
    sky.follows = main;
    sky.order = main.order - 1;
    sky.culling_mask = LayerBit(kLayerHorizon);
    sky.near_clip = 1;
    // With a range of its own, the horizon can lie far beyond what the main camera needs to reach.
    sky.far_clip = 4000;
    main.culling_mask &= ~LayerBit(kLayerHorizon);
    main.backdrop = Backdrop::kCamerasBelow;
}

CameraController& BuildMainCamera() {
    Object& object = NewObject("Main Camera");
    Assemble([&] {
        auto& camera = object.Add<Camera>();
        camera.culling_mask = ~kNotInMainView;
        // What only mirrors show is left out of the picture but still casts its shadow there.
        camera.shadow_only_mask = LayerBit(kLayerMirrorsOnly);
        camera.orthographic_size = kTopDownView;
        AddSkyCamera(camera);
        object.Add<AudioListener>();

        // The modes all sit on the one camera object. Two of them, cam_fixed and cam_drop, are
        // both CamFixed, so they are told apart by these fields and not by type.
        auto& switcher = object.Add<CameraController>();
        switcher.cam_exterior = AddOrbit<CamTouchExt>(object);
        switcher.cam_interior = object.Add<CamTouchInt>();
        switcher.cam_fixed = object.Add<CamFixed>();
        switcher.cam_topdown = object.Add<CamTopDown>();
        switcher.cam_front = AddFrontOrbit(object);
        switcher.cam_drop = object.Add<CamFixed>();
    });
    return object.Require<CameraController>();
}

Minimap& BuildMinimap() {
    Object& map = NewObject("Minimap");
    map.SetLayer(kLayerMap);
    Assemble([&] {
        Object& truck = map.AddChild("gps_truck", kUp * kTruckMarkHeight);
        Instantiate("Map/gps_vehicle", truck);
        // Both points ride along with the truck, so a camera placed at either keeps the truck at
        // the same spot in the picture.
        AddZoomPoint(truck, "cam_zoom_point_0", Minimap::kNearView);
        AddZoomPoint(truck, "cam_zoom_point_1", Minimap::kFarView);
        Instantiate("Map/gps_destination", map.AddChild("trailer_pickup", kUp * kDestinationMarkHeight));
        const auto ink = MakeMaterial({.shader = Shader::kUnlit, .color = kRouteColor});
        map.AddChild("MinimapLine").Add<Polyline>(ink, Minimap::kRouteWidth);

        AddMapCamera(map, "minimap_camera", kMinimapPixels).Owner().Add<CamFixed>();
        Camera& big_view = AddMapCamera(map, "map_camera", kMapPixels);
        // Only the big map shows this layer; the minimap's camera keeps to kLayerMap.
        big_view.culling_mask |= LayerBit(kLayerMapOverview);
        big_view.orthographic_size = kOpeningMapView;
        // Starts inactive, so that the big picture of 1280 by 720 isn't drawn until something
        // activates it.
        big_view.Owner().SetActive(false);
        auto& hands = big_view.Owner().Add<CamPinchZoom>();
        hands.orthoZoomSpeed = 8;
        map.Add<Minimap>();
    });
    return map.Require<Minimap>();
}

}  // namespace fw
