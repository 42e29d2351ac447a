#include "content/scenes/main_menu/menu_stage.h"

#include "content/scenery/scenery.h"
#include "content/scenery/street_furniture.h"
#include "content/scenery/trees.h"
#include "content/shapes/canvas.h"
#include "content/shapes/mesh_builder.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/texture.h"
#include "engine/weather/weather_system.h"
#include "game/cameras/presentation_cameras.h"

namespace fw {
namespace {

// The truck stands at the origin and looks along +z, down the road.
constexpr Vec3 kEye{-7.4, 1.25, 13.6};
constexpr Vec3 kLookedAt{2.5, 2.05, 1.9};
constexpr double kHour = 19.05;
constexpr double kSkyTurn = 251;  // puts the setting sun just behind the cab
constexpr Vec3 kKeyLight{-7, 4.5, 7};
constexpr Color kKeyLightColor = Color::Hex(0xffe2c0);
constexpr double kKeyLightStrength = 1.3, kKeyLightRange = 26;
constexpr double kShadowDistance = 45;

constexpr double kRoadLeft = -13, kRoadRight = 3.2;
constexpr double kRoadStart = -600, kRoadEnd = 30;
constexpr double kFieldSize = 3000;
constexpr double kDashLength = 4, kDashPeriod = 11, kLineWidth = 0.16;
constexpr double kRailPiece = 8;
constexpr double kLampSpacing = 32;
constexpr int kLampCount = 8;
constexpr int kTreeCount = 70;

void AddMesh(Object& parent, const char* name, MeshData mesh, std::shared_ptr<Material> material) {
    parent.AddChild(name).Add<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), std::move(material));
}

std::shared_ptr<Material> Ground(const Color& color, const Vec2& size, double tile, double sheen) {
    constexpr int kPixels = 256;
    Canvas grain(kPixels, kPixels, color);
    grain.Noise(0.1, 1.5).Noise(0.05, 32, 1);
    return MakeMaterial({.shader = Shader::kDiffuse,
                         .texture = std::make_shared<Texture>(grain.ToImage()),
                         .uv_scale = size / tile,
                         .gets_wet = sheen > 0,
                         .sheen = sheen});
}

void AddRoad(Object& stage) {
    const Vec2 field{kFieldSize, kFieldSize};
    AddMesh(stage, "field", MeshBuilder().Plate({0, -0.05, 0}, field, Face::kTop).Take(),
            Ground(Color::Hex(0x5d7038), field, 12, 0));

    const Vec2 road{kRoadRight - kRoadLeft, kRoadEnd - kRoadStart};
    const Vec3 middle{(kRoadLeft + kRoadRight) / 2, 0, (kRoadStart + kRoadEnd) / 2};
    AddMesh(stage, "road", MeshBuilder().Plate(middle, road, Face::kTop).Take(),
            Ground(Color::Hex(0x45474c), road, 4, 0.12));

    MeshBuilder lines;
    lines.Colored(Color::Hex(0xd9d7cf)).Plate({2.1, 0, middle.z}, {kLineWidth, road.y}, Face::kTop);
    for (double z = kRoadEnd; z > kRoadStart; z -= kDashPeriod)
        for (const double x : {-2.1, -6.3}) lines.Plate({x, 0, z}, {kLineWidth, kDashLength}, Face::kTop);
    AddMesh(stage, "lines", lines.Take(), MakeMaterial({.shader = Shader::kDiffuse, .depth_bias = 1}));
}

void AddRoadside(Object& stage) {
    MeshBuilder mesh;
    for (double z = kRoadEnd; z > kRoadStart / 3; z -= kRailPiece)
        AddGuardRail(mesh, {kRoadRight, 0, z}, {kRoadRight, 0, z - kRailPiece});
    std::vector<Vec3> heads;
    for (int lamp = 0; lamp < kLampCount; ++lamp) {
        const Vec3 foot{kRoadRight + 1, 0, -(lamp + 0.5) * kLampSpacing};
        const auto at = mesh.At(foot);
        AddStreetLamp(mesh);
        heads.push_back(foot + kStreetLampHead);
    }
    AddTreeLine(mesh, {-60, 0, -520}, {330, 0, -330}, TreeKind::kConifer, 1);
    AddTreeLine(mesh, {330, 0, -330}, {420, 0, 40}, TreeKind::kBroadleaf, 2);
    AddMesh(stage, "roadside", mesh.Take(), SceneryMaterial());
    LightStreetLamps(stage, heads);
}

void AddTrees(Object& parent) {
    constexpr TreeKind kKinds[] = {TreeKind::kBroadleaf, TreeKind::kPoplar, TreeKind::kBirch, TreeKind::kConifer};
    Random random(3);
    MeshBuilder mesh;
    for (int tree = 0; tree < kTreeCount; ++tree) {
        const auto at = mesh.At({random.Real(45, 230), 0, random.Real(-300, -50)}, random.Real(0, 360));
        mesh.Append(TreeMesh(random.Pick(kKinds)));
    }
    AddMesh(parent, "trees", mesh.Take(), FoliageMaterial());
}

void AddSky(Object& stage) {
    auto& weather = stage.AddChild("sky", {}, Yaw(kSkyTurn)).Add<WeatherSystem>();
    weather.hour = kHour;
    weather.day_length = weather.night_length = 0;
    weather.changes_by_itself = false;

    RenderSettings& settings = The<RenderSettings>();
    settings.custom_reflection = nullptr;
    settings.reflection_intensity = 1;
    settings.fog = false;
    settings.shadow_distance = kShadowDistance;
}

// It sways about its resting angles, so the mount turns those into the view of the truck.
void AddCamera(Object& stage) {
    const Quat resting = AccelerometerCam::RestingRotation();
    Object& mount = stage.AddChild("camera_mount", kEye, LookRotation(kLookedAt - kEye) * glm::inverse(resting));
    auto& camera = mount.AddChild("TruckCamera", {}, resting).Add<Camera>();
    camera.near_clip = 1;
    camera.far_clip = kFieldSize;
    camera.Owner().Add<AccelerometerCam>();
}

}  // namespace

void BuildMenuStage() {
    Object& stage = NewObject("Stage");
    AddSky(stage);
    AddRoad(stage);
    AddRoadside(stage);
    AddTrees(stage.AddChild("enableOnHigh"));
    stage.AddChild("key_light", kKeyLight)
        .Add<Light>(LightType::kPoint, kKeyLightColor, kKeyLightStrength, kKeyLightRange);
    stage.AddChild("display_truck");
    stage.AddChild("multiplayer_truck_choose_spawn");

    AddCamera(stage);
}

}  // namespace fw
