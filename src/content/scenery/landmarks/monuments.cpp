// Gates and palaces.
#include "content/scenery/landmarks/landmarks.h"
#include "content/scenery/landmarks/stonework.h"

namespace fw {
namespace {

// Drawn with the pen the caller has set. One three-sided post stands for each pair of legs.
void AddHorse(Model& model, double x) {
    const Ring neck_and_head{{x, 2.6, -2.1}, {x, 4.5, -2.8}, {x, 3.9, -3.7}};
    model.Box({x, 2.5, -1}, {0.9, 1.2, 3}).Tube(neck_and_head, 0.42, 4);
    // The legs end at 2.2, inside a body that spans 1.9 to 3.1, so their uncapped tops stay
    // hidden.
    for (const double legs : {-2.2, 0.2}) model.Cylinder({x, 0, legs}, {x, 2.2, legs}, 0.3, 3, kNoCaps);
}

// Stands at z 2, behind the horses, whose bodies end at 0.5. Only the wing at positive x is
// written out, and mirroring gives the other.
void AddWingedDriver(Model& model) {
    constexpr Vec3 kFeet{0, 0, 2}, kNeck{0, 6, 2}, kStaff{0.8, 3, 1.4};
    model.Cone(kFeet, kNeck, 1.4, 0.45, 5).Sphere(kNeck + kUp * 0.5, 0.5, 4);
    model.Cylinder(kStaff, kStaff + kUp * 6, 0.14, 3);
    model.Mirrored([&] { AddStrut(model, {0.2, 4.8, 2.3}, {2.2, 7, 2.6}, 1.2, kForward); });
}

// It heads towards -z.
void AddChariot(Model& model, const Vec3& foot) {
    // The frame lasts as long as this named object, so the horses and the driver can be written as
    // if the foot were the origin.
    const auto placed = model.At(foot);
    Plain(model, palette::kVerdigris);
    for (const double x : {-3.0, -1.0, 1.0, 3.0}) AddHorse(model, x);
    AddWingedDriver(model);
}

// The shaft narrows up to y 116, passing through the ball at 98, and six bands of mast carry on
// from there to 152. The lowest band is red, and the radius falls from 1.2 to 0.45.
void AddTelevisionTower(Model& model, const Vec3& foot) {
    constexpr double kBallY = 98, kBallRadius = 9, kMastBands = 6, kBand = 6;
    const auto placed = model.At(foot);
    Plain(model, palette::kPaleConcrete).Crease(90).Lathe({{8, 0}, {4.4, 9}, {2.6, kBallY}, {1.8, kBallY + 18}}, 10);
    Textured(model, Tile::kSlates, Color::Hex(0xdce4ec)).Sphere(kUp * kBallY, kBallRadius, 12);
    AddDrum(Textured(model, Tile::kGlazing), kUp * (kBallY - 2.4), kBallRadius + 0.1, 2, 12);
    for (int band = 0; band < kMastBands; ++band) {
        const Vec3 from = kUp * (kBallY + 18 + band * kBand);
        Plain(model, band % 2 ? kWhite : palette::kSignRed).Cylinder(from, from + kUp * kBand, 1.2 - 0.15 * band, 5);
    }
    // The solid box takes in the lowest 10 m only.
    model.Solid({}, {11, 10, 11});
}

}  // namespace

// Six piers carry a frieze, an attic and the chariot. The piers stand on the ground and become
// solid, while the frieze starts at y 17 and does not, so the five passages stay open.
void AddColumnedGate(Model& model) {
    constexpr double kColumnHeight = 17, kPierSpacing = 7;
    const Color stone = palette::kSandstone;
    // Placed before the gate's frame is opened, so that its foot is measured from the origin and
    // not from the gate.
    AddTelevisionTower(model, {20, 0, 27});
    const auto gate = model.At(-kForward * 14);
    // Runs over -17.5, -10.5, -3.5, 3.5, 10.5 and 17.5. The limit of 21 lies half a spacing past
    // the last pier, so rounding cannot add or drop one.
    for (double x = -2.5 * kPierSpacing; x < 3 * kPierSpacing; x += kPierSpacing) {
        // A column of radius 1.25 at z 5 begins at 3.75, just where the pier of depth 7.5 ends.
        for (const double z : {-5, 5}) AddColumn(Plain(model, stone), {x, 0, z}, 1.25, kColumnHeight);
        AddStage(model, Ashlar(stone.Shaded(0.9)), kRight * x, {1.6, kColumnHeight, 7.5});
    }
    const Vec3 frieze = AddStage(model, {Tile::kCladding, stone, {20, 8}}, kUp * kColumnHeight, {39, 3.6, 13});
    const Vec3 attic = AddStage(model, Ashlar(stone), frieze, {36, 3, 10});
    // The base starts 3 m down, at the foot of the attic, and is 4.6 high, so it stands 1.6 m
    // above the attic. Being 11.5 deep against 10, it also shows in front and behind.
    AddChariot(model, AddStage(model, Ashlar(stone), attic - kUp * 3, {13, 4.6, 11.5}));
    model.Mirrored([&] {
        AddNave(model, Palatial(stone), {29, 0, 2}, {11, 10, 14}, palette::kVerdigris);
        // The portico's z of -5 is the front wall of the wing: 2 less half of 14.
        AddPortico(model, stone, {29, 0, -5}, {12, 9}, 4);
    });
}

void AddBellGate(Model& model) {
    const Color stone = palette::kSandstone;
    // The tile is as large as the front, 12 by 16 m, so that a single arcade bay fills it.
    const Vec3 arch = AddStage(model, {Tile::kArcadeBay, stone, {12, 16}}, {}, {12, 16, 9});
    const Vec3 clock = AddClockStage(model, stone, arch, 9.4);
    const Vec3 belfry = AddStage(model, Arcaded(stone, 9), clock, {10, 11, 8});
    // The belfry is 8 m deep, so z -4 is its front wall and half of the dome bulges out of it.
    AddDome(Plain(model, palette::kGold.Shaded(0.7)), clock + Vec3{0, 2.5, -4}, 2, 4.2, 8);
    AddHipRoof(Textured(model, Tile::kSlates, palette::kSlate), belfry, {10, 8}, 6);
    // The turret starts 4 m up, within the 6 m rise of the roof, and so grows out of the slates.
    // C++ leaves open whether Plain or the nested stage runs first, and either order works because
    // the stage restores the pen.
    AddOnionDome(Plain(model, palette::kSlate), AddRoundStage(model, Arcaded(stone), belfry + kUp * 4, 1.8, 6, 6), 2.2,
                 7);
    AddFinial(model, belfry + kUp * 16, 4);
    model.Mirrored([&] {
        const Vec3 shaft = AddRoundStage(model, Ashlar(stone), {9.5, 0, -1}, 5, 32, 10);
        AddSpire(Textured(model, Tile::kSlates, palette::kSlate),
                 AddRoundStage(model, Palatial(stone), shaft, 5.5, 5, 10), 6.1, 15, 10);
        const Vec3 eaves = AddStage(model, Palatial(stone), {27, 0, 3}, {26, 14, 13});
        AddHipRoof(Textured(model, Tile::kSlates, palette::kSlate), eaves, {26, 13}, 5);
    });
}

void AddSteppedPalace(Model& model) {
    const Color marble = Color::Hex(0xf8ecd4);
    // The terrace is 8 m high, and everything after it is measured from its top.
    const Vec3 terrace = AddStage(model, Arcaded(marble.Shaded(0.92)), {}, {76, 8, 44});
    Vec3 top = terrace + kForward * 2;
    // Each tier stands on the one before, so the tops lie at 21, 33 and 45 m.
    for (const Vec3& tier : {Vec3{70, 13, 34}, Vec3{48, 12, 28}, Vec3{28, 12, 22}})
        top = AddStage(model, Palatial(marble), top, tier);
    model.Mirrored([&] { AddStage(model, Palatial(marble), terrace + Vec3{30, 0, -12}, {14, 19, 18}); });
    AddColonnade(Plain(model, marble), terrace + Vec3{-14, 0, -19}, terrace + Vec3{14, 0, -19}, 8, 13);
    // Reaches from z -20.5 to -11.5, over the columns at -19 and into the lowest tier, whose front
    // is at -15.
    AddStage(model, Ashlar(marble), terrace + Vec3{0, 13, -16}, {32, 3, 9});
    Plain(model, palette::kGalvanised).Cylinder(top, top + kUp * 12, 0.2, 3);
    double x = 0;
    for (const Color& stripe : {palette::kSignBlue, palette::kWarningYellow, palette::kSignRed}) {
        // A strut is a flat band centred on its line, so each stripe spans 8.1 to 11.9 m up the 12
        // m pole.
        AddStrut(Plain(model, stripe), top + Vec3{x, 10, 0}, top + Vec3{x + 2, 10, 0}, 3.8, kForward);
        x += 2;
    }
}

void AddPalaceTower(Model& model) {
    const Color stone = Color::Hex(0xe8d4b0);
    const Facing windows{Facade::kBaroque, stone, {12, 10}};
    Vec3 top = AddStage(model, Palatial(stone, 5), {}, {60, 13, 52});
    AddPortico(model, stone, {0, 0, -26}, {26, 11}, 8);
    // The corner blocks, 13 m wide and centred 16 m out, reach in to 9.5 and so join the main
    // shaft, whose sides are at 14.
    for (const Vec2& corner : RectangleOutline({32, 32}))
        AddPinnacles(model, AddStage(model, windows, top + AtHeight(corner, 0), {13, 24, 13}), {12, 12}, 0.7, 4, stone,
                     stone);
    for (const Vec3& tier : {Vec3{28, 54, 28}, Vec3{20, 16, 20}}) {
        top = AddStage(model, windows, top, tier);
        // The plan is 1 m smaller than the tier, which sets each turret half a metre in from the
        // edges.
        AddPinnacles(model, top, OnMap(tier) - 1.0, 1, 7, stone, stone);
    }
    top = AddRoundStage(model, Arcaded(stone), AddClockStage(model, stone, top, 11), 4, 8);
    AddSpire(Plain(model, stone.Shaded(0.8)), top, 2.2, 32, 6);
}

}  // namespace fw
