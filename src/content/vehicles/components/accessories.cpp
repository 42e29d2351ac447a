// What carries an owner's name and colours. Texts are read looking along +z.
#include "content/shapes/finishes.h"
#include "content/shapes/mesh_builder.h"
#include "content/vehicles/components/components.h"
#include "engine/render/text_mesh.h"
#include "game/vehicle/fittings.h"
#include "game/vehicle/parts/name_plate_part.h"

namespace fw::components {
namespace {

constexpr Color kInk = Color::Hex(0x14161a);

struct FlagPole {
    const char* name;
    double height;
    double radius;
    Vec2 cloth;
};
constexpr FlagPole kFlagPoles[] = {{"small_flag", 0.45, 0.006, {0.3, 0.2}}, {"big_flag", 1.7, 0.014, {1.2, 0.8}}};

void BuildPole(MeshBuilder& mesh, const FlagPole& pole) {
    const Vec3 top = kUp * pole.height;
    // No caps are needed, as the ball covers the upper end and the cone the foot.
    mesh.Surface(Color::Hex(0xdfe3e8), finish::kChrome).Cylinder({}, top, pole.radius, 6, kNoCaps);
    mesh.Sphere(top, pole.radius * 2, 6).Cone({}, kUp * (pole.radius * 5), pole.radius * 3, pole.radius, 6);
}

// Strips from the pole backwards, so that waves can run along it. Its free end hangs a little.
void BuildCloth(MeshBuilder& mesh, const FlagPole& pole) {
    constexpr int kStrips = 10;
    constexpr double kDroop = 0.08;  // of its length
    // The ball reaches two radii down from the pole's top, so three leave a gap of one radius
    // above the cloth. On the big flag the cloth starts at 1.658.
    const double top = pole.height - pole.radius * 3;
    std::vector<Ring> edges(2);
    for (int i = 0; i <= kStrips; ++i) {
        const double along = static_cast<double>(i) / kStrips;
        // The droop grows with the square of the distance: the big flag, 1.2 long, hangs 0.024
        // lower halfway and 0.096 at its free end. The lower edge is taken from this one, so the
        // cloth keeps its height throughout.
        const Vec3 upper{0, top - Square(along) * kDroop * pole.cloth.x, -along * pole.cloth.x};
        edges[0].push_back(upper - kUp * pole.cloth.y);
        edges[1].push_back(upper);
    }
    mesh.Finished(finish::kCloth).Loft(edges, kOpenSheet);
}

// The cloth is a child with a material of its own, so that the waves of the flag shader leave the
// pole still.
void BuildFlag(Object& root, const FlagPole& pole) {
    AddPart(root, pole.name, [&](MeshBuilder& mesh) { BuildPole(mesh, pole); });
    AddPart(
        root.AddChild("cloth"), fmt::format("{}_cloth", pole.name), [&](MeshBuilder& mesh) { BuildCloth(mesh, pole); },
        The<Art>().Load<Material>(VehicleComponentPath("flag_cloth")));
}

void BuildNamePlate(Object& root) {
    constexpr Vec2 kSize{0.5, 0.12};
    constexpr double kBorder = 0.008;
    // Each layer lies this much nearer to the reader, who looks along +z: the face at -0.004 and
    // the letters at -0.008. At one depth they would flicker through each other.
    constexpr double kLayer = 0.004;  // between frame, face and letters
    AddPart(root, "nameplate", [&](MeshBuilder& mesh) {
        mesh.Surface(kInk, finish::kPlastic).Box({}, {kSize, kLayer});
        mesh.Surface(Color::Hex(0xf4f1e6), finish::kEnamel).Plate({0, 0, -kLayer}, kSize - 2 * kBorder, Face::kBack);
    });
    const TextMesh::Style letters{.height = kSize.y * 0.58, .max_width = kSize.x - 5 * kBorder, .color = kInk};
    root.Add<NamePlatePart>(root.AddChild("text", {0, 0, -2 * kLayer}).Add<TextMesh>(letters));
}

// A lit sign, so that it reads on any paint.
void BuildCompanyName(Object& root) {
    constexpr Vec3 kBoard{1.5, 0.17, 0.02};
    AddPart(root, "company_name", [&](MeshBuilder& mesh) {
        mesh.Surface(kInk, finish::kEnamel).BevelledBox(kForward * (-kBoard.z / 2), kBoard, kBoard.z / 3);
    });
    // The letters stand at -0.024, just in front of a board 0.02 thick that reaches from 0 towards
    // the reader. Their width limit of 1.38 leaves a margin at both ends.
    const TextMesh::Style letters{.height = kBoard.y * 0.62, .max_width = kBoard.x * 0.92, .glows = true};
    root.Add<NamePlatePart>(root.AddChild("text", kForward * (-1.2 * kBoard.z)).Add<TextMesh>(letters));
}

}  // namespace

void RegisterAccessories() {
    The<Art>().Register<Material>(VehicleComponentPath("flag_cloth"), [] {
        // Two-sided, because the cloth is a single open sheet that is seen from left and right.
        return MakeMaterial({.shader = Shader::kFlag, .wave_speed = 0.7, .wave_strength = 0.5, .two_sided = true});
    });
    // Capturing a pole by reference is sound because kFlagPoles lasts as long as the program, so a
    // builder may run long after this loop. A local copy would be gone by then.
    for (const FlagPole& pole : kFlagPoles) Register(pole.name, [&pole](Object& root) { BuildFlag(root, pole); });
    Register("nameplate", BuildNamePlate);
    Register("company_name", BuildCompanyName);
}

}  // namespace fw::components
