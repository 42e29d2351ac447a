// Landmarks of iron, timber and glass.
#include "content/scenery/buildings.h"
#include "content/scenery/landmarks/landmarks.h"
#include "content/scenery/landmarks/stonework.h"

namespace fw {
namespace {

// A level of the iron tower: how far its legs' outer and inner edges lie from the axis.
struct TowerJoint {
    double y, outer, inner;
};

// Listed from the ground up, since each neighbouring pair makes one panel. From y 88 the inner
// edge is 0 and the legs have merged. The last height is also the foot of the top gallery in
// AddIronTower.
constexpr TowerJoint kTowerJoints[] = {
    {0, 29, 18},    {10, 23.8, 14.2}, {20, 19.4, 11}, {28, 16.4, 8.8}, {38, 13.3, 6.7}, {47, 11, 5.1}, {55, 9.4, 3.9},
    {66, 7.5, 2.3}, {77, 6, 0.9},     {88, 4.8, 0},   {99, 3.9, 0},    {110, 3.1, 0},   {120, 2.5, 0}, {130, 2.1, 0}};

// The cross-braced side of a leg between two joints, in the plane `low_z` to `high_z`.
void AddBracing(Model& model, const TowerJoint& low, const TowerJoint& high, double low_z, double high_z) {
    const Vec3 a{low.inner, low.y, low_z}, b{low.outer, low.y, low_z}, c{high.inner, high.y, high_z},
        d{high.outer, high.y, high_z};
    // Struts thin out with the tower, from 0.93 in the lowest panel to 0.4 in the highest.
    const double gauge = 0.35 + low.outer * 0.02;
    // Two diagonals and the top rail. The bottom rail is left to the panel below, which draws it
    // as its own top.
    for (const auto& [from, to] : {std::pair{a, d}, {b, c}, {c, d}}) AddStrut(model, from, to, gauge, kForward);
    // The leg's two edges, twice as wide as the bracing.
    for (const auto& [from, to] : {std::pair{a, c}, {b, d}}) AddStrut(model, from, to, 2 * gauge, kForward);
}

// Draws the half of one side at positive x. The caller mirrors it and repeats it around the axis
// to close the tower.
void AddTowerSide(Model& model) {
    for (std::size_t i = 1; i < std::size(kTowerJoints); ++i) {
        const TowerJoint &low = kTowerJoints[i - 1], &high = kTowerJoints[i];
        AddBracing(model, low, high, -low.outer, -high.outer);
        // The inner faces are drawn for the three lowest panels only, whose inner edges start at
        // 18, 14.2 and 11.
        if (low.inner > 10) AddBracing(model, low, high, -low.inner, -high.inner);
    }
    const Outline arch = Arc({0, 6}, 16.5, 0, 90, 5);
    // Tilts the flat arch to follow the sloping side: at y 20 it lies at z -19.6, where the legs'
    // outer face is at -19.4. Its crown, at 22.5, stays under the gallery at 25.
    const auto leaning = [](const Vec2& p) { return Vec3{p, -28.4 + 0.44 * p.y}; };
    for (std::size_t i = 1; i < arch.size(); ++i)
        AddStrut(model, leaning(arch[i - 1]), leaning(arch[i]), 1.6, kForward);
}

// One segment is built and repeated around the axle. The step turns about the same axis by the
// same 18 degrees, so each strut ends where the next copy begins.
void AddWheelRim(MeshBuilder& mesh, double radius, double z) {
    constexpr int kSegments = 20;
    const Quat step = AngleAxis(360.0 / kSegments, kForward);
    mesh.Around(kForward, kSegments, [&] {
        const Vec3 outer{0, radius, z}, inner{0, radius - 3, z};
        for (const auto& [from, to] : {std::pair{outer, step * outer}, {inner, step * inner}, {inner, step * outer}})
            AddStrut(mesh, from, to, 0.5, kForward);
        // The spoke runs to the axle at twice the rim's z, so for rims at 2.8 it leans out to 5.6,
        // within the axle's reach of 7.
        AddStrut(mesh, kForward * (2 * z), outer, 0.25, kForward);
    });
}

void AddSail(Model& model) {
    constexpr double kLength = 18, kWidth = 3.6;
    Plain(model, palette::kOffWhite).Beam({}, kUp * kLength, {0.5, 0.5});
    AddStrut(Textured(model, Tile::kCladding, Color::Hex(0xf0dcb8)), {kWidth / 2, 3.5, 0}, {kWidth / 2, kLength, 0},
             kWidth, kForward);
}

Facing Glass(const Color& color) { return {Facade::kCurtainWall, color, {16, 9}}; }

}  // namespace

void AddIronTower(Model& model) {
    const Color iron = Color::Hex(0x8a6a4c);
    Luminous(model, Tile::kPlain, iron).Around(kUp, 4, [&] {
        model.Mirrored([&] { AddTowerSide(model); });
        // Centred between the leg's edges at 18 and 29, with 0.75 m to spare on each side. Its
        // foot is at y 0, so it is solid, while the galleries above are not.
        AddStage(model, Ashlar(palette::kSandstone), {23.5, 0, 23.5}, {12.5, 2, 12.5});
    });
    const Facing gallery{Tile::kArcadeBay, iron.Shaded(1.2), {3.5, 6}};
    AddStage(model, gallery, kUp * 25, {37, 4.5, 37});
    AddStage(model, gallery, kUp * 53, {22, 3.6, 22});
    const Vec3 top = AddStage(model, gallery, kUp * 130, {7.5, 4, 7.5});
    AddOnionDome(Luminous(model, Tile::kPlain, iron), top, 2.6, 17);
}

// A cube of nine balls that stands on one corner.
void AddAtomSculpture(Model& model) {
    constexpr double kHalfEdge = 18, kBall = 6.6, kTube = 1.2;
    // Half the cube's diagonal, a ball's radius and 2 m more, so the lowest ball hangs 2 m above
    // the ground.
    const Vec3 middle = kUp * (kHalfEdge * std::numbers::sqrt3 + kBall + 2);
    // Turns the diagonal through (1, 1, 1) upright, which puts ball 7 at the top and ball 0 at the
    // bottom.
    const Quat on_corner = AngleAxis(AngleBetween({1, 1, 1}, kUp), glm::cross(Vec3{1, 1, 1}, kUp));
    const auto ball = [&](int bits) {
        // The three bits of the number choose the sign of x, y and z, so corners joined by an edge
        // differ in one bit.
        return middle + on_corner * (kHalfEdge * Vec3(bits & 1 ? 1 : -1, bits & 2 ? 1 : -1, bits & 4 ? 1 : -1));
    };
    const auto add_ball = [&](const Vec3& at) {
        // Remembered so that the shading touches this ball's vertices and not those built earlier.
        const std::size_t first = model.VertexCount();
        Plain(model, Color::Hex(0xe4ecf4))
            .Sphere(at, kBall, 12)
            .ShadeByHeight(first, at.y - kBall / 2, 0.55, at.y + kBall / 2);
    };
    add_ball(middle);
    for (int corner = 0; corner < 8; ++corner) {
        add_ball(ball(corner));
        Plain(model, palette::kGalvanised).Cylinder(middle, ball(corner), kTube, 6, kNoCaps);
        // Going only from a clear bit to a set one draws each of the 12 edges once. Corner 5, for
        // example, has just bit 2 clear and is joined to 7.
        for (const int bit : {1, 2, 4})
            if (!(corner & bit)) model.Cylinder(ball(corner), ball(corner | bit), kTube, 6, kNoCaps);
    }
    // These are the three neighbours of the lowest ball, all at the same height. The legs spread
    // outwards to a foot 1.1 times as far from the axis.
    for (const int low_ball : {1, 2, 4})
        model.Cone(AtHeight(OnMap(ball(low_ball)) * 1.1, 0), ball(low_ball), 0.5, 1.3, 4, kNoCaps);
    AddRoundStage(model, {Tile::kGlazing, kWhite, {6, 4}}, {}, 10, 3.6, 12);
}

void AddFerrisWheel(Model& model) {
    constexpr double kRadius = 31;
    constexpr int kCabins = 15;
    // Leaves 6 m under the rim, so the floor of the lowest cabin is at 2.4.
    const Vec3 hub = kUp * (kRadius + 6);
    const Color steel = Color::Hex(0x787c84);
    Plain(model, steel).Cylinder(hub - kForward * 7, hub + kForward * 7, 1.2, 6);
    model.Mirrored([&] {
        for (const double side : {-1, 1})
            model.Beam({15, 0, side * 11}, hub + kForward * (side * 6), {1.4, 1.4}, kNoCaps);
    });
    for (int i = 0; i < kCabins; ++i) {
        // Only the position is turned, never the cabin, so all of them hang upright. The drop of
        // 3.6 is the cabin's 3 m and its roof's 0.6, which brings the roof's peak to the rim.
        const Vec3 floor = hub + AngleAxis(360.0 * i / kCabins, kForward) * kUp * kRadius - kUp * 3.6;
        AddBlock(Luminous(model, Tile::kPalaceBay, Color::Hex(0xe03028)), floor, {3.4, 3, 5}, {1.8, 3});
        // The roof, 5.4 m deep, just fits between the two rims at z -2.8 and 2.8.
        AddHipRoof(Plain(model, palette::kOffWhite), floor + kUp * 3, {3.8, 5.4}, 0.6);
    }
    AddHipRoof(Textured(model, Tile::kSlates, palette::kVerdigris),
               AddStage(model, Arcaded(palette::kSandstone, 4), {0, 0, -15}, {34, 5, 8}), {35, 9}, 2.5);
    // Opened last, because the rims are built around the origin while everything above is measured
    // from the ground.
    const auto axle = model.At(hub);
    for (const double z : {-2.8, 2.8})
        AddWheelRim(Luminous(model, Tile::kPlain, Color::Hex(0xb0a898), 0.8), kRadius, z);
}

void AddWindmill(Model& model) {
    constexpr double kStage = 13, kCap = 32;
    const Color green = Color::Hex(0x2c5440);
    AddRoundStage(model, {Facade::kDarkBrick, kWhite, {8, 6.5}}, {}, 8.5, kStage);
    // The gallery flares from the brick base out to a radius of 12, has a railing 1.1 m high and
    // returns to the mill's body.
    Plain(model, green)
        .Crease(0)
        .Lathe({{8.5, kStage - 3}, {12, kStage}, {12, kStage + 1.1}, {11.8, kStage + 1.1}, {8, kStage}}, 8);
    Textured(model, Tile::kSlates, Color::Hex(0x8c7c60)).Lathe({{8, kStage}, {6, kStage + 7}, {4.2, kCap}}, 8);
    Plain(model, palette::kOffWhite).Lathe({{4.2, kCap - 0.6}, {5, kCap}}, 8);
    AddDome(Plain(model, green), kUp * kCap, 5, 5, 8);
    model.Mirrored([&] {
        const auto row = model.At(Vec3{25, 0, 8});
        // The seed depends on how much has been built before, so a change to the mill can also
        // change these houses.
        AddBuilding(model, {.width = 24, .depth = 11, .storeys = 3, .seed = model.VertexCount()});
        // Centred half the depth back, as the row starts at z 0 of its frame.
        model.Solid({0, 0, 5.5}, {24, 10, 11});
    });
    // The hub is at 33.5 and a sail is 18 long, so the lowest tip passes at about 15.5, over the
    // gallery's railing at 14.1.
    const auto hub = model.At(Pose{{0, kCap + 1.5, -6.6}, Euler(8, 0, 38)});
    Plain(model, palette::kSignRed).Cylinder(-kForward * 0.6, kForward * 3, 0.9, 6);
    model.Around(kForward, 4, [&] { AddSail(model); });
}

void AddBankTowers(Model& model) {
    const Facing granite{Facade::kOffice, Color::Hex(0xd8947c), {14, 9}};
    const Vec3 shaft = AddStage(model, granite, {-22, 0, -12}, {22, 100, 22});
    const Vec3 drum = AddRoundStage(model, Glass(kWhite), shaft, 11, 12, 12);
    AddSpire(Luminous(model, Tile::kCladding, granite.color, 0.8), drum, 11, 18, 4);

    // Three sides give this tower a triangular plan.
    const Vec3 spine = AddRoundStage(model, {Facade::kOffice, palette::kOffWhite, {16, 9}}, {4, 0, 20}, 20, 126, 3);
    const Vec3 mast = AddStage(model, Ashlar(palette::kOffWhite), spine - kForward * 8, {7, 14, 7});
    Luminous(model, Tile::kStripes).Cone(mast, mast + kUp * 26, 0.9, 0.3, 4);

    const Vec3 deck = AddRoundStage(model, Glass(Color::Hex(0xc0e4ff)), {25, 0, -12}, 11, 92, 10);
    Luminous(model, Tile::kPlain, palette::kSignRed).Cone(deck, deck + kUp * 22, 0.8, 0.3, 4);
}

// A glass crest of waves on an old brick store.
void AddHarbourConcertHall(Model& model) {
    constexpr Vec3 kStore{72, 24, 32};
    constexpr double kGlassTop = 44;
    // Heights above the glass at evenly spaced points from x -36 to 36. The 14 values make 13
    // slices, and the first peak reaches 66 m.
    constexpr double kCrest[] = {22, 13, 8, 6, 8, 14, 7, 3.5, 4, 9, 3, 1, 2, 6};
    const Vec3 plaza = AddStage(model, {Facade::kRedBrick, Color::Hex(0xd8c0b8), {18, 8}}, {}, kStore);
    // Set back 2 m on each side, so that the glass above seems to float over the store.
    const Vec3 glass = AddStage(model, Ashlar(palette::kCharcoal), plaza, {kStore.x - 4, 2.5, kStore.z - 4});
    AddBlock(Textured(model, Facade::kCurtainWall), glass, {kStore.x, kGlassTop - glass.y, kStore.z}, {18, 9});
    const double step = kStore.x / (std::size(kCrest) - 1);
    for (std::size_t i = 1; i < std::size(kCrest); ++i) {
        const double x = static_cast<double>(i) * step - kStore.x / 2;
        const Outline slice{
            {x - step, kGlassTop}, {x - step, kGlassTop + kCrest[i - 1]}, {x, kGlassTop + kCrest[i]}, {x, kGlassTop}};
        Textured(model, Facade::kCurtainWall)
            .Uv(UvOf(Facade::kCurtainWall).Part({}, {0.25, 1}))
            .Extrude(slice, Axis::kZ, -kStore.z / 2, kStore.z / 2);
        // Follows the sloping top edge of the slice and overhangs the glass by 0.3 m at front and
        // back.
        Plain(model, kWhite).Beam({slice[1], 0}, {slice[2], 0}, {kStore.z + 0.6, 0.6});
    }
}

}  // namespace fw
