/*
 * Appends what lines streets and roads as a few simple solids and plates each, either round the
 * pen's origin or between two points on the ground. Stakes and posts start below the ground, so
 * that they don't float where it slopes. Pieces that are seen from both sides draw their faces
 * twice, once for each direction. LightStreetLamps is the exception: it makes scene objects for
 * the light and leaves the mesh of the lamps to AddStreetLamp.
 */
#include "content/scenery/street_furniture.h"

#include "content/scenery/model.h"
#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "game/world/props/night_lights.h"

namespace fw {
namespace {

constexpr double kLampPoolRadius = 14;
constexpr double kPostDepth = 0.5;  // below the ground

void AddStake(MeshBuilder& mesh, const Vec3& foot, double height, double radius) {
    mesh.Cylinder(foot - kUp * kPostDepth, foot + kUp * height, radius, 3, kNoCaps);
}

// Leaves out the stake at `to`, so that pieces laid end to end don't double it. The spacing is
// stretched to fit: 10 m at a spacing of 4 gives round(2.5) = 3 stakes, at 0, 3.33 and 6.67 m. The
// minimum of one also prevents a division by zero when both points coincide.
void AddStakes(MeshBuilder& mesh, const Vec3& from, const Vec3& to, double spacing, double height, double radius) {
    const double count = std::max(1.0, std::round(glm::distance(from, to) / spacing));
    for (double i = 0; i < count; ++i) AddStake(mesh, Lerp(from, to, i / count), height, radius);
}

// The cross product is the level direction across the rail. It vanishes if the points coincide or
// lie one above the other, so they must differ on the map.
void AddRail(MeshBuilder& mesh, const Vec3& from, const Vec3& to, double height, double width) {
    AddStrut(mesh, from + kUp * height, to + kUp * height, width, glm::cross(to - from, kUp));
}

}  // namespace

void AddStreetLamp(MeshBuilder& mesh) {
    // The head's middle is at 8.7 + 0.2 = 8.9 m and its glowing underside at 8.83 m, which leaves
    // kStreetLampHead just below it, in the open.
    const Vec3 top{0, kStreetLampHead.y - 0.5, 0}, head = kStreetLampHead + kUp * 0.2;
    const auto saved = mesh.Saved();
    Plain(mesh, Color::Hex(0x70777e)).Cone(-kUp * kPostDepth, top, 0.13, 0.07, 5, kNoCaps);
    // The arm starts slightly below the pole's top and ends 0.4 m off the head's middle, inside
    // the box that reaches 0.5 m, so neither open end shows.
    mesh.Cylinder(top - kUp * 0.05, head + kRight * 0.4, 0.06, 3, kNoCaps).Box(head, {1, 0.14, 0.36}, {Face::kBottom});
    Luminous(mesh, Tile::kPlain, palette::kLampLight).Plate(head - kUp * 0.07, {1, 0.36}, Face::kBottom);
}

void LightStreetLamps(Object& parent, std::span<const Vec3> heads) {
    // All halos hang below one child, so that StreetLight has a single object to handle, however
    // many heads there are.
    Object& lamps = parent.AddChild("street lamps");
    for (const Vec3& head : heads) AddNightLamp(lamps, {head, kLampPoolRadius});
    parent.Add<StreetLight>().halos = {lamps};
}

void AddGuardRail(MeshBuilder& mesh, const Vec3& from, const Vec3& to) {
    constexpr double kHeight = 0.65;
    const auto saved = mesh.Saved();
    AddStakes(Plain(mesh, palette::kGalvanised.Shaded(0.7)), from, to, 5, kHeight, 0.08);
    Plain(mesh, palette::kGalvanised.Shaded(1.15)).Crease(0);
    // A diamond in section, 0.4 m high round the stakes' tops at 0.65 m, so that it swallows their
    // open ends. It spans 0.45 to 0.85 m above the ground.
    mesh.Sweep({{0, -0.2}, {-0.11, 0}, {0, 0.2}, {0.11, 0}}, {from + kUp * kHeight, to + kUp * kHeight}, kNoCaps);
}

void AddFieldFence(MeshBuilder& mesh, const Vec3& from, const Vec3& to) {
    const auto saved = mesh.Saved();
    AddStakes(Plain(mesh, palette::kTimber.Shaded(0.8)), from, to, 3, 1.3, 0.09);
    for (const double height : {0.55, 1.05}) AddRail(Plain(mesh, palette::kTimber), from, to, height, 0.16);
}

void AddYardFence(MeshBuilder& mesh, const Vec3& from, const Vec3& to) {
    constexpr double kPlinth = 0.5, kHeight = 2.1;
    const auto saved = mesh.Saved();
    AddStakes(Plain(mesh, palette::kCharcoal), from, to, 4, kHeight + 0.1, 0.09);
    // A rail as wide as the plinth is high, centred at half that height, fills 0 to 0.5 m, where
    // the cladding begins.
    AddRail(Plain(mesh, palette::kPaleConcrete), from, to, kPlinth / 2, kPlinth);
    Textured(mesh, Tile::kCladding, Color::Hex(0x7c8c88));
    // Swapping the ends reverses the order of the corners, which turns the second quad to the
    // other side.
    for (const auto& [left, right] : {std::pair{from, to}, std::pair{to, from}})
        AddTiledQuad(mesh, left + kUp * kPlinth, left + kUp * kHeight, right + kUp * kHeight, right + kUp * kPlinth,
                     {8, 8});
}

void AddMarkerPost(MeshBuilder& mesh) {
    const auto saved = mesh.Saved();
    AddStake(Plain(mesh, palette::kOffWhite), {}, 1.05, 0.09);
    // The stake's radius is 0.09, so the dark plate at -0.1 just clears it, and the glowing one at
    // -0.11 clears the plate.
    Plain(mesh, palette::kCharcoal).Plate({0, 0.8, -0.1}, {0.14, 0.26}, Face::kBack);
    Luminous(mesh, Tile::kPlain, Color::Hex(0xffb040)).Plate({0, 0.8, -0.11}, {0.07, 0.18}, Face::kBack);
}

void AddBench(MeshBuilder& mesh) {
    const auto saved = mesh.Saved();
    Plain(mesh, palette::kTimber).Box({0, 0.45, 0}, {1.8, 0.06, 0.45}, {Face::kBottom});
    AddStrut(mesh, {-0.9, 0.75, 0.25}, {0.9, 0.75, 0.25}, 0.3, kForward);
    Plain(mesh, palette::kCharcoal).Mirrored([&] {
        // One leaning strut serves as front leg and as support of the backrest: at 0.75 m, the
        // backrest's height, it has come back to z = 0.22.
        AddStrut(mesh, {0.75, 0, -0.2}, {0.75, 0.9, 0.3}, 0.08, kRight);
        AddStrut(mesh, {0.75, 0, 0.25}, {0.75, 0.45, 0}, 0.08, kRight);
    });
}

void AddBusShelter(MeshBuilder& mesh) {
    constexpr Vec3 kSize = kBusShelterSize;
    const auto saved = mesh.Saved();
    AddBench(mesh);
    Plain(mesh, palette::kCharcoal).Box(kUp * kSize.y, {kSize.x + 0.3, 0.12, kSize.z + 0.3});
    for (const Vec2& corner : RectangleOutline(OnMap(kSize))) AddStake(mesh, AtHeight(corner, 0), kSize.y, 0.06);
    // Moves the pen to the rear wall, so that Around below turns about the wall itself and its two
    // plates lie back to back. Whatever is placed from the shelter's own origin has to come before
    // this.
    Luminous(mesh, {Tile::kAdvert, 2}, kWhite, 0.8).Move({0, 1.35, kSize.z / 2});
    mesh.Around(kUp, 2, [&] { mesh.Plate({}, {kSize.x, 2}, Face::kBack); });
}

void AddFlowerBed(MeshBuilder& mesh, std::uint64_t seed) {
    constexpr Color kBlooms[] = {Color::Hex(0xff4a48), Color::Hex(0xffd838), Color::Hex(0xff8cc8),
                                 Color::Hex(0xb48cff)};
    constexpr Color kLeaves = Color::Hex(0x4f8a3c);
    constexpr Vec2 kPlan{7, 2.4};
    Random random(seed);
    AddSlab(Plain(mesh, palette::kPaleConcrete), {}, AtHeight(kPlan, 0.2));
    // The greenery starts on the slab at 0.2 m and rises by 0.22. The domes stand at 0.3 m, below
    // its top, so their lower edges stay hidden.
    AddSlopes(Textured(mesh, Tile::kHedge, kLeaves), kUp * 0.2, kPlan - 0.3, kPlan - 0.7, 0.22);
    for (const double x : {-2.1, 0.0, 2.1})
        AddDome(Textured(mesh, Tile::kHedge, random.Pick(kBlooms)), {x, 0.3, 0}, 0.95, 0.5, 6);
}

void AddBillboard(MeshBuilder& mesh, std::uint64_t seed) {
    constexpr Vec2 kSize{10, 5};
    constexpr double kMiddleY = 6.5;
    const auto saved = mesh.Saved();
    Plain(mesh, palette::kCharcoal).Box(kUp * kMiddleY, {kSize + 0.4, 0.4});
    // The posts end inside the box, whose half depth of 0.2 exceeds their radius of 0.18.
    mesh.Mirrored([&] { mesh.Cylinder({kSize.x / 4, -2, 0}, {kSize.x / 4, kMiddleY, 0}, 0.18, 5, kNoCaps); });
    Luminous(mesh, {Tile::kAdvert, Random(seed).Int(0, kAdvertCount)}, kWhite, 0.6);
    // The box reaches to z = -0.2, so the advert at -0.26 clears it. The half turn about the pen's
    // origin puts the same advert on the rear.
    mesh.Around(kUp, 2, [&] { mesh.Plate({0, kMiddleY, -0.26}, kSize, Face::kBack); });
}

}  // namespace fw
