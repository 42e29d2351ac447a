/*
 * Builds the workshop as one mesh of three sections, with a separate floor laid over it, and
 * supplies the surroundings that glossy paint reflects. InEveryBay sets the pen at each bay's
 * foot, and the bay functions draw from there without knowing their wall. Where the floor is
 * polished, AddHall hangs the same mesh upside down beneath it and the floor is blended over that.
 * The sections of BuildHall and the list from HallMaterials must keep the same order: walls, sign,
 * everything else.
 */
#include "content/scenes/garage/hall.h"

#include "content/shapes/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/art.h"
#include "game/profile/level.h"

namespace fw {
namespace hall {
namespace {

constexpr double kTrussFoot = 7.1;
constexpr Vec2 kSignSize{3.9, 3.9 / kSignAspect};
constexpr Vec3 kSignPlace{3.85, 4.7, kHalfSide - 0.12};
// The sign goes one step earlier still, at -2.
constexpr int kFloorDrawOrder = -1;  // before the truck's shadow and its glass

// Wall by wall, clockwise from the one behind the truck, and each from left to right.
constexpr void (*kBays[])(MeshBuilder&) = {
    AddTyreRack,  AddRollerDoor, AddWorkbench,  AddTyreRack,   //
    AddStores,    AddRollerDoor, AddRollerDoor, AddWorkbench,  //
    AddWorkbench, AddTyreRack,   AddStores,     AddWorkbench,  //
    AddStores,    AddRollerDoor, AddWorkbench,  AddStores,
};

// Calls build once for each bay with its number, the pen standing at the middle of the bay's foot.
template <typename Build>
void InEveryBay(MeshBuilder& mesh, Build build) {
    for (int bay = 0; bay < std::ssize(kBays); ++bay) {
        // Bay 6 is on side 1, turned by 90 degrees, and is third on its wall: x = 2.5 * 6 - 12 =
        // 3, z = 12. The placements are held in named variables so that they stay in force while
        // build draws.
        const int side = bay / kBaysPerWall;
        const auto wall = mesh.At(Vec3{}, 90 * side);
        const auto foot = mesh.At(Vec3{(bay % kBaysPerWall + 0.5) * kBayWidth - kHalfSide, 0, kHalfSide});
        build(bay);
    }
}

// At the left edge of a bay, with a light tube up its face.
void AddPillar(MeshBuilder& mesh) {
    constexpr Vec3 kSize{0.5, kHeight, 0.5};
    constexpr double kGuardHeight = 1.2, kGuardBand = 0.2;
    // Centred on the edge between two bays, so one pillar for each bay also closes the right side
    // of its neighbour.
    const auto placed = mesh.At(Vec3{-kBayWidth / 2, 0, -kSize.z / 2});
    mesh.Surface(kIron, finish::kPlastic).Box(kUp * kHeight / 2, kSize);
    // Six bands, amber first, fill the 1.2 of the guard. They stand 0.03 proud of the pillar so
    // that the two faces do not coincide.
    for (int band = 0; band * kGuardBand < kGuardHeight; ++band)
        mesh.Colored(band % 2 ? kNavy.Shaded(0.5) : kAmber)
            .Box(kUp * (band + 0.5) * kGuardBand, {kSize.x + 0.06, kGuardBand, kSize.z + 0.06});
    // The tube reaches from 1.7 to 6.3, which clears the guard.
    mesh.Surface(kDaylight, finish::kLamp).Box({0, 4, -kSize.z / 2}, {0.09, 4.6, 0.06});
}

void AddTruss(MeshBuilder& mesh) {
    constexpr double kPanel = 1.5;
    constexpr Vec2 kChord{0.16, 0.16}, kWeb{0.07, 0.07};
    mesh.Surface(kIron, finish::kPlastic).Beam({0, kTrussFoot, -kHalfSide}, {0, kTrussFoot, kHalfSide}, kChord);
    // Each of the 16 panels gets a V: two struts from the middle of its foot up to its two ends at
    // the roof.
    for (double z = -kHalfSide; z < kHalfSide; z += kPanel)
        for (const double top : {z, z + kPanel}) mesh.Beam({0, kTrussFoot, z + kPanel / 2}, {0, kHeight, top}, kWeb);
}

void AddRoof(MeshBuilder& mesh) {
    constexpr Vec3 kBatten{3.6, 0.08, 0.3};
    constexpr double kBattenSpacing = 3;
    mesh.Surface(kNavy, finish::kMatte).Plate(kUp * kHeight, Vec2(2 * kHalfSide), Face::kBottom);
    // Trusses stand at x = -12, -6, 0 and 6, and the battens hang halfway between them, eight to a
    // row from z = -10.5 to 10.5.
    for (double x = -kHalfSide; x < kHalfSide; x += kBayWidth) {
        const auto placed = mesh.At(kRight * x);
        AddTruss(mesh);
        for (double z = kBattenSpacing / 2 - kHalfSide; z < kHalfSide; z += kBattenSpacing)
            mesh.Surface(kDaylight, finish::kLamp).Box({kBayWidth / 2, kTrussFoot + 0.3, z}, kBatten);
    }
}

// The walls, the sign and all else: one section for each of HallMaterials.
std::shared_ptr<Mesh> BuildHall() {
    MeshBuilder mesh;
    InEveryBay(mesh, [&](int) { mesh.Plate(kUp * kHeight / 2, {kBayWidth, kHeight}, Face::kBack); });
    // The sign has a section to itself because it is blended, unlike the walls before it and the
    // furniture after it.
    mesh.NextSection().Plate(kSignPlace, kSignSize, Face::kBack).NextSection();
    InEveryBay(mesh, [&](int bay) {
        AddPillar(mesh);
        kBays[bay](mesh);
    });
    AddRoof(mesh);
    return std::make_shared<Mesh>(mesh.Take());
}

std::shared_ptr<Material> Painted(Shader shader, Image picture) {
    return MakeMaterial(
        {.shader = shader, .texture = std::make_shared<Texture>(std::move(picture), TextureWrap::kClamp)});
}

std::vector<std::shared_ptr<Material>> HallMaterials() {
    const auto sign = Painted(Shader::kUnlit, PaintSign());
    sign->blend = Blend::kAlpha;
    sign->draw_order = kFloorDrawOrder - 1;  // its reflection lies under the floor
    return {Painted(Shader::kUnlit, PaintWall()), sign,
            MakeMaterial({.shader = Level::GetDeviceRange() > 0 ? Shader::kLit : Shader::kDiffuse,
                          .color = Color::Hex(0x9a9a9e)})};
}

void AddFloor(Object& root) {
    const auto coating = Painted(Shader::kDiffuse, PaintFloor());
    // PaintFloor's alpha counts only when blended: at 0.87 it lets 0.13 of the mirrored hall
    // through.
    coating->blend = HasPolishedFloor() ? Blend::kAlpha : Blend::kOpaque;
    coating->draw_order = kFloorDrawOrder;
    MeshBuilder mesh;
    mesh.Plate({}, Vec2(2 * kHalfSide), Face::kTop);
    root.AddChild("floor").Add<MeshRenderer>(std::make_shared<Mesh>(mesh.Take()), coating).casts_shadows = false;
}

void AddHall(Object& root) {
    const auto mesh = BuildHall();
    const auto materials = HallMaterials();
    const auto add_copy = [&](const char* name, double upright) {
        auto& renderer = root.AddChild(name).Add<MeshRenderer>(mesh, materials);
        renderer.casts_shadows = renderer.receives_shadows = false;
        // The hall's origin lies in the floor, so a height scale of -1 folds it down about the
        // floor's own plane.
        renderer.Owner().SetLocalScale({1, upright, 1});
    };
    add_copy("showroom_mesh", 1);
    if (HasPolishedFloor()) add_copy("reflection", -1);
    AddFloor(root);
}

// The hall as glossy paint needs it: dim walls, and bright tubes and battens for its highlights.
Color Surroundings(const Vec3& direction) {
    const Color floor = Color::Hex(0x3a414d), wall = Color::Hex(0x596476);
    // Gives 1 in the middle of each period, falling to 0 at half_width from it.
    const auto stripe = [](double at, double period, double half_width) {
        return 1 - SmoothStep(half_width * 0.6, half_width, std::abs(Repeat(at, period) - period / 2));
    };
    const double rise = direction.y;
    // Dividing by rise finds where the ray meets a level ceiling, so the battens run straight and
    // crowd together towards the horizon. A quotient of 0.4 is mid-period and gives full daylight.
    // The bound on rise keeps the divisor well above zero.
    if (rise > 0.45) return Lerp(kNavy.Shaded(2), kDaylight, stripe(direction.z / rise, 0.8, 0.2));
    if (rise < -0.12) return Lerp(floor, kNavy, InverseLerp(-0.12, -0.8, rise));
    const Color lit = Lerp(wall, kDaylight, 0.55 * SmoothStep(0.05, 0.42, rise));
    // With 1 added, rise 0 falls in the middle of the period of 2, which leaves one thin amber
    // line at the horizon.
    const Color banded =
        Lerp(Lerp(kNavy, lit, SmoothStep(-0.02, 0.05, rise)), kAmber, 0.6 * stripe(rise + 1, 2, 0.025));
    return Lerp(banded, kDaylight, stripe(HeadingOf(direction), 45, 2.5));
}

}  // namespace

bool HasPolishedFloor() { return Level::GetDeviceRange() > 1; }

}  // namespace hall

void RegisterHall() {
    Art& art = The<Art>();
    art.RegisterObject("Garage/hall", hall::AddHall);
    const auto add_reflection = [&](const char* path, int pixels) {
        // The size is captured by value, as the maker can be called after this function has
        // returned.
        art.Register<CubeMap>(path, [pixels] { return std::make_shared<CubeMap>(pixels, hall::Surroundings); });
    };
    add_reflection("VehicleComponents/showroom", 32);
    add_reflection("VehicleComponents/showroom_hd", 128);
}

}  // namespace fw
