#include "viewer/stage.h"

#include "content/scenes/camera_rig.h"
#include "content/shapes/canvas.h"
#include "content/shapes/mesh_builder.h"
#include "engine/engine.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/frame/view.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/art.h"
#include "engine/scene/scene.h"
#include "engine/weather/weather_system.h"
#include "viewer/shutter.h"
#include "viewer/truck_dressing.h"

namespace fw {
namespace {

constexpr double kFramingFieldOfView = 30;
constexpr double kWalkingFieldOfView = 60;
constexpr double kMargin = 1.1;
constexpr double kSlabSize = 5;                   // the ground's joints give the scale
constexpr double kMorningSunBehindCamera = -150;  // degrees by which the sky is turned
constexpr double kEyeClearance = 2;               // in a scene, whose ground may lie at any height
constexpr int kTopmostOrder = 1000;

void AddGround(double height) {
    constexpr double kSide = 8000;
    constexpr int kPixels = 256;
    Canvas slab(kPixels, kPixels, Color::Hex(0x7c7d7e));
    slab.Noise(0.04, 2).Rect({0, 0}, {kPixels, kPixels}).Stroke(Color::Hex(0x6c6d6f), 2);
    const auto material = MakeMaterial({.shader = Shader::kDiffuse,
                                        .texture = std::make_shared<Texture>(slab.ToImage()),
                                        .uv_scale = Vec2{kSide / kSlabSize},
                                        .gets_wet = true});
    const auto mesh = std::make_shared<Mesh>(MeshBuilder().Plate({}, Vec2{kSide}, Face::kTop).Take());
    NewObject("Ground", {{0, height, 0}}).Add<MeshRenderer>(mesh, material).casts_shadows = false;
}

Weather StateOf(ViewerWeather weather) {
    constexpr Weather kStates[] = {Weather::kClear,    Weather::kCloudy, Weather::kOvercast,
                                   Weather::kDownpour, Weather::kStorm,  Weather::kDownpour};
    return kStates[static_cast<int>(weather)];
}

}  // namespace

Stage::Stage(Engine& engine, const ViewerOptions& options, const std::string& path)
    : engine_(engine), options_(options) {
    Build(path);
    engine_.RunFor(options_.wait_seconds);
    for (const std::string& name : options_.shown_children) RequireObject(name).SetActive(true);
    for (const std::string& name : options_.hidden_children) RequireObject(name).SetActive(false);
    if (subject_ && options_.ground) AddGround(std::min(0.0, ShownBounds(*subject_).min.y) - 0.005);
    if (!options_.own_cameras) SetUpCameraAndSky();
}

void Stage::Build(const std::string& path) {
    Scenes& scenes = The<Scenes>();
    scenes.Register("Stage", [this, path](Scene&) {
        if (path.empty()) return;
        subject_ = Instantiate(path);
        for (RigidBody* body : subject_->AllInTree<RigidBody>()) body->SetKinematic(true);
    });
    scenes.Load("Stage");
    for (const std::string& name : options_.scenes) scenes.Load(name, LoadMode::kAdditive);
    engine_.RunFrame(0);
    if (subject_) DressIfTruck(*subject_, options_);
}

void Stage::SetUpCameraAndSky() {
    const std::vector<WeatherSystem*> existing = FindAll<WeatherSystem>();
    weather_ = existing.empty() ? &NewObject("Weather").Add<WeatherSystem>() : existing.front();

    Camera& camera = NewObject("StageCamera").Add<Camera>();
    camera_ = camera;
    const bool is_placed = options_.eye || !options_.from_child.empty();
    camera.field_of_view = options_.field_of_view.value_or(is_placed ? kWalkingFieldOfView : kFramingFieldOfView);
    camera.far_clip = options_.far_clip;
    camera.order = kTopmostOrder;
    for (const int layer : options_.hidden_layers) camera.culling_mask &= ~LayerBit(layer);
    for (const auto& [layer, metres] : options_.cull_distances) camera.layer_cull_distances.at(layer) = metres;
    if (!options_.scenes.empty()) AddSkyCamera(camera);

    RenderSettings& settings = The<RenderSettings>();
    settings.quality = options_.low_quality ? Quality::kLow : Quality::kHigh;
    settings.anti_aliasing = settings.glow = !options_.low_quality;
}

Image Stage::Shoot(double yaw, double hour, ViewerWeather weather) {
    if (camera_) {
        camera_->Owner().SetPose(CameraPose(yaw));
        const Vec3& eye = camera_->Owner().Position();
        const double clearance = subject_ ? ShownBounds(*subject_).DistanceTo(eye) : kEyeClearance;
        camera_->near_clip = std::max(0.1, std::min(clearance, std::abs(eye.y)) / 5);
        if (subject_ && !options_.eye && options_.from_child.empty()) {
            weather_->Owner().SetRotation(Yaw(yaw + kMorningSunBehindCamera));
            const Bounds bounds = FramedBounds();
            The<RenderSettings>().shadow_distance = 1.5 * (clearance + glm::length(bounds.Size()));
        }
        weather_->hour = hour;
        weather_->state = StateOf(weather);
        weather_->temperature = weather == ViewerWeather::kSnow ? 0 : 86;
        weather_->Settle();
    }
    return ShootFrame(engine_, 0);
}

Pose Stage::CameraPose(double yaw) const {
    if (!options_.from_child.empty())
        return RequireObject(options_.from_child).WorldPose() * Pose{{}, Euler(options_.pitch, yaw, 0)};
    if (options_.eye) return {*options_.eye, LookRotation(options_.target.value_or(Vec3{}) - *options_.eye)};

    const double fitted = camera_->field_of_view / kMargin * options_.zoom;
    return FrameBounds(FramedBounds(), LookingFrom(yaw, options_.pitch), std::min(fitted, 170.0),
                       The<Screen>().Aspect());
}

Bounds Stage::FramedBounds() const {
    constexpr double kAroundTarget = 50;
    const Object* framed = options_.focus_child.empty() ? subject_.get() : &RequireObject(options_.focus_child);
    Bounds bounds = framed ? ShownBounds(*framed) : Bounds{};
    if (!bounds.IsEmpty()) return bounds;
    const Vec3 middle = options_.target.value_or(framed ? framed->Position() : Vec3{});
    const double reach = subject_ ? 1 : kAroundTarget;
    return {middle - reach, middle + reach};
}

int Stage::TriangleCount() const {
    int count = 0;
    if (!subject_) return count;
    for (const MeshRenderer* renderer : ShownRenderers(*subject_))
        if (renderer->mesh && renderer->detail_range.from == 0) count += renderer->mesh->TriangleCount();
    return count;
}

}  // namespace fw
