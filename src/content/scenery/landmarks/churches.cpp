/*
 * Draws five great churches, each about the model's origin with its main front towards -z. Towers
 * are stacked: a stage returns the middle of its top, which becomes the foot of the next stage,
 * dome or spire, so a changed height carries upwards by itself. Mirrored and Around repeat a body
 * for the other side or end, so positions are mostly given for one tower. The local helpers add
 * the openwork spires and the gabled wall between towers.
 */
#include "content/scenery/landmarks/landmarks.h"
#include "content/scenery/landmarks/stonework.h"

namespace fw {
namespace {

// A tall, swelling spire full of openings, with a bright tip.
void AddSpindle(Model& model, const Vec3& foot, double radius, double height, const Color& stone) {
    // Points are (radius, height) as fractions. With radius 4.2 and height 88, the spire is
    // straight up to 26.4 and has shrunk to 0.67 at 81.84, where the bright cone takes over.
    const Outline profile =
        Scaled({{1, 0}, {1, 0.3}, {0.93, 0.48}, {0.76, 0.65}, {0.5, 0.8}, {0.16, 0.93}}, {radius, height});
    const auto placed = model.At(foot);
    // Each pass joins a point to the one before it, so it starts at 1.
    for (std::size_t i = 1; i < profile.size(); ++i) {
        const Vec2 low = profile[i - 1], high = profile[i];
        // This is tan 30. A face 4.2 from the axis is then 2.42 wide on either side of its middle,
        // and six such faces meet at their edges without gaps.
        constexpr double kHalfSide = 0.577;  // of a hexagon, over its inner radius
        Textured(model, Tile::kGothicBay, stone).Around(kUp, 6, [&] {
            model.Quad({-low.x * kHalfSide, low.y, -low.x}, {-high.x * kHalfSide, high.y, -high.x},
                       {high.x * kHalfSide, high.y, -high.x}, {low.x * kHalfSide, low.y, -low.x});
        });
    }
    Plain(model, Color::Hex(0xe87848)).Cone(kUp * profile.back().y, kUp * height, profile.back().x, 0.3, 4, kNoCaps);
    Plain(model, palette::kGold).Sphere(kUp * height, 1.2, 4);
}

// The wall between two towers: a portal, a rose window and a gable.
void AddWestFront(Model& model, const Color& stone, const Vec3& foot, const Vec2& size) {
    const auto placed = model.At(foot);
    // Half of the outline is given and mirrored. For a size of 14 by 30 the gable peaks at 30 +
    // 11.2 = 41.2.
    const Outline gable = Symmetric({{size.x / 2, 0}, {size.x / 2, size.y}, {0, size.y + size.x * 0.8}});
    Textured(model, Tile::kAshlar, stone).Extrude(gable, Axis::kZ, 0, 2);
    // The portal and the rose lie 0.2 in front of the wall, since surfaces in the same plane would
    // flicker. The portal fills the lower 0.52 of the height, and the rose is centred above it at
    // 0.78.
    Textured(model, Tile::kGothicBay, stone)
        .Plate({0, size.y * 0.26, -0.2}, {size.x * 0.8, size.y * 0.52}, Face::kBack);
    Textured(model, Tile::kRoseWindow, stone).Disc({0, size.y * 0.78, -0.2}, -kForward, size.x * 0.32);
}

}  // namespace

void AddSpiredBasilica(Model& model) {
    const Color stone = Color::Hex(0xd4ac7c);
    AddNave(model, Gothic(stone, 6), {}, {36, 30, 46}, stone);
    // Both ends of the nave get the same front. With the mirroring inside, three calls make twelve
    // spindles round the tall middle one.
    model.Around(kUp, 2, [&] {
        AddWestFront(model, stone, {0, 0, -30}, {14, 30});
        model.Mirrored([&] {
            AddSpindle(model, {6.5, 0, -24}, 4.2, 88, stone);
            AddSpindle(model, {15.5, 0, -23}, 4, 76, stone);
            AddSpindle(model, {9, 30, 9}, 4, 64, palette::kSandstone);
        });
        // One box stands for the whole front. It is 19.5 wide either way, as far as the outer
        // spindles reach: 15.5 + 4.
        model.Solid({0, 0, -25}, {39, 20, 10});
    });
    AddSpindle(model, kUp * 30, 7.5, 86, palette::kSandstone);
}

void AddTwinDomedCathedral(Model& model) {
    const Color brick = Color::Hex(0xc07858);
    AddNave(model, Gothic(brick, 8), {0, 0, 6}, {28, 26, 56}, palette::kTerracotta);
    AddWestFront(model, brick, {0, 0, -30}, {11, 30});
    model.Mirrored([&] {
        const Vec3 shaft = AddStage(model, {Tile::kGothicBay, brick, {11, 16}}, {10.5, 0, -26}, {11, 48, 11});
        // The clock stage is built first, as the inner call, and its top carries the round belfry.
        const Vec3 belfry =
            AddRoundStage(model, Arcaded(brick, 8), AddClockStage(model, brick.Shaded(1.15), shaft, 9.6), 5.4, 10);
        AddOnionDome(Plain(model, palette::kVerdigris), belfry, 6.2, 15);
        AddFinial(model, belfry + kUp * 12, 4);
    });
}

void AddTwinSpiredChurch(Model& model) {
    const Color stone = Color::Hex(0xb09c80), slate = Color::Hex(0x40464e);
    AddNave(model, Gothic(stone, 7), {0, 0, 8}, {24, 26, 48}, slate);
    AddWestFront(model, stone, {0, 0, -23}, {13, 34});
    // The wall peaks at 34 + 0.8 * 13 = 44.4 and is 2 thick from z = -23, so the finial stands
    // over its middle with its foot sunk 0.4 into the stone.
    AddFinial(model, {0, 44, -22}, 5);
    model.Mirrored([&] {
        const Vec3 top = AddStage(model, {Tile::kGothicBay, stone, {10, 15}}, {11, 0, -20}, {10, 45, 10});
        AddSpire(Textured(model, Tile::kSlates, slate), top, 5.4, 30);
        AddPinnacles(model, top - kUp * 2, {10, 10}, 1.3, 13, slate, slate);
        AddPinnacles(model, top + kUp * 11, {4.6, 4.6}, 0.8, 9, slate, slate);
        AddFinial(model, top + kUp * 29, 5);
    });
}

void AddHilltopBasilica(Model& model) {
    constexpr double kHill = 11;
    constexpr Vec3 kBody{20, 24, 40};
    const Color stone = palette::kLimestone;
    const Vec3 lawn = AddRoundStage(model, Arcaded(palette::kSandstone, 8), {}, 42, kHill / 2, 28);
    // The lawn rises from the top of the outer wall and stops at radius 30, inside the terrace of
    // radius 31, which hides its edge. It has 28 sides, like the wall below it.
    Plain(model, Color::Hex(0x648c44)).Crease(90).Lathe({{41, lawn.y}, {33, kHill - 2}, {30, kHill - 1.5}}, 28);
    AddRoundStage(model, Ashlar(palette::kSandstone), lawn, 31, kHill - lawn.y, 16);
    AddNave(model, Gothic(stone, 6), kUp * kHill, kBody, palette::kSlate);
    AddPortico(model, stone, {0, kHill, -kBody.z / 2}, {16, 11}, 4);
    // The corners of a plan 2 larger than the nave put the towers at (11, 21). They reach 23.7 + 4
    // = 27.7 from the middle, so they stay on the terrace.
    for (const Vec2& corner : RectangleOutline(OnMap(kBody) + 2.0)) {
        const Vec3 shaft = AddRoundStage(model, Ashlar(stone), AtHeight(corner, kHill), 4, 28);
        const Vec3 crown = AddRoundStage(model, Arcaded(stone, 6), shaft, 4.7, 9);
        AddSpire(Plain(model, palette::kSlate), crown, 4, 5);
        AddFinial(model, crown + kUp * 5, 4);
    }
}

void AddCampanile(Model& model) {
    const Color brick = Color::Hex(0xc4704c), marble = palette::kLimestone;
    const Vec3 shaft = AddStage(model, {Tile::kCladding, brick, {40, 24}}, {-24, 0, -14}, {11, 48, 11});
    const Vec3 belfry = AddStage(model, {Tile::kArcadeBay, marble, {3, 9}}, shaft, {12, 9, 12});
    const Vec3 attic = AddStage(model, Brickwork(brick), belfry, {10.4, 8, 10.4});
    // An empty upper plan brings the four slopes together in a point 19 up, where the finial
    // stands.
    AddSlopes(Plain(model, palette::kVerdigris), attic, {10, 10}, {}, 19);
    AddFinial(model, attic + kUp * 19, 5);

    constexpr Vec2 kPalace{44, 30};
    const Vec3 arcade = AddStage(model, Arcaded(marble, 4), {12, 0, 4}, AtHeight(kPalace, 6));
    const Vec3 loggia = AddStage(model, Gothic(marble, 2.8), arcade, AtHeight(kPalace, 6));
    const Vec3 roof = AddStage(model, {Tile::kGothicBay, Color::Hex(0xffd0bc), {8, 12}}, loggia, AtHeight(kPalace, 11));
    AddPinnacles(model, roof, kPalace, 0.7, 5, marble, marble);
    for (const double x : {-12, 0, 12}) {
        // The middle dome is the largest, and drum and height follow from the radius: 6.5 gives a
        // drum of 5.2 and a height of 16.9. The comparison is safe to make exactly because the
        // values are whole numbers.
        const double radius = x == 0 ? 6.5 : 4.8;
        AddOnionDome(Plain(model, Color::Hex(0xb4bcc0)),
                     AddRoundStage(model, Arcaded(marble), roof + Vec3{x, 0, 6}, radius * 0.8, 4), radius,
                     radius * 2.6);
    }
}

}  // namespace fw
