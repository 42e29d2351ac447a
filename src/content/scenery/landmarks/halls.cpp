// Parliaments, town halls and exchanges.
#include "content/scenery/landmarks/landmarks.h"
#include "content/scenery/landmarks/stonework.h"

namespace fw {
namespace {

// A stage under a hipped roof.
Vec3 AddWing(Model& model, const Facing& facing, const Vec3& foot, const Vec3& size, const Color& roof, double rise) {
    // The caller gets the height of the eaves and not of the ridge, so pinnacles can be set along
    // the roof's foot.
    const Vec3 eaves = AddStage(model, facing, foot, size);
    AddHipRoof(Textured(model, Tile::kSlates, roof), eaves, OnMap(size), rise);
    return eaves;
}

// Pinnacles along both long eaves of a wing.
void AddCresting(Model& model, const Vec3& eaves, const Vec2& plan, int pairs, const Color& stone) {
    // Each pass puts pinnacles on the corners of a narrower plan of the same depth. For a width of
    // 50 and 4 pairs, the widths are 12.5, 25, 37.5 and 50, so they stand at x = 6.25, 12.5, 18.75
    // and 25 on both sides.
    for (double i = 1; i <= pairs; ++i) AddPinnacles(model, eaves, {plan.x * i / pairs, plan.y}, 0.6, 6, stone, stone);
}

// A great bird with raised wings.
void AddPerchedBird(Model& model, const Vec3& foot) {
    const auto placed = model.At(foot);
    Plain(model, palette::kVerdigris).Ellipsoid(kUp * 2, {0.9, 2, 1.1}, 5);
    model.Tube({{0, 3, 0}, {0, 5.2, -0.4}, {0, 5.3, -1.8}}, 0.35, 4);
    model.Mirrored([&] { model.Extrude({{0.3, 2}, {0.6, 3.6}, {3.2, 5.8}, {2.8, 3.2}}, Axis::kZ, -0.1, 0.1); });
}

// Four tails wound round each other.
void AddTwistedSpire(Model& model, const Vec3& foot, double radius, double height) {
    constexpr int kRings = 18;
    constexpr double kTwist = 620;  // degrees
    const Outline star = Symmetric({{0, 1}, {0.35, 0.35}, {1, 0}, {0.35, -0.35}, {0, -1}});
    std::vector<Ring> rings;
    // Counting in double keeps i / kRings from being a whole-number division, which would give 0
    // until the last ring.
    for (double i = 0; i <= kRings; ++i) {
        const double up = i / kRings;
        // The radius falls from 1.03 to 0.03 of the full one, so the last ring stays a small star
        // and does not collapse into a point.
        Ring& ring = rings.emplace_back(RingAtY(Scaled(star, Vec2{radius * (1.03 - up)}), up * height));
        // The point is turned about the axis first and moved to the foot afterwards. The other way
        // round, the rings would swing round the model's origin. Each ring is 620 / 18, about 34
        // degrees, further on than the last.
        for (Vec3& point : ring) point = foot + Yaw(up * kTwist) * point;
    }
    Plain(model, Color::Hex(0x687878)).Loft(rings, kNoCaps);
}

}  // namespace

void AddClockTowerAndParliament(Model& model) {
    const Color stone = Color::Hex(0xe4c488), iron = palette::kSlate;
    const Vec3 shaft = AddStage(model, Gothic(stone, 3.6), {-28, 0, -12}, {11, 50, 11});
    const Vec3 clock = AddClockStage(model, Lerp(stone, kWhite, 0.5), shaft, 12.6);
    const Vec3 belfry = AddStage(model, Arcaded(stone, 2.2), clock, {11, 4, 11});
    AddPinnacles(model, clock, {12.4, 12.4}, 0.7, 8, stone, palette::kGold);
    // The slopes end in a flat top 5.5 square and 7 up, which is just where the lantern stands and
    // what it measures. These numbers have to change together.
    AddSlopes(Textured(model, Tile::kSlates, iron), belfry, {11, 11}, {5.5, 5.5}, 7);
    const Vec3 lantern = AddStage(model, Arcaded(palette::kGold, 1.8), belfry + kUp * 7, {5.5, 4, 5.5});
    AddSlopes(Textured(model, Tile::kSlates, iron), lantern, {6, 6}, {}, 14);
    AddFinial(model, lantern + kUp * 14, 4);

    // The chamber runs from x = -23 to 27. It bites 0.5 into the clock tower, which ends at -22.5,
    // and 7 into the keep, so no gaps show between them.
    constexpr Vec3 kChamber{50, 18, 20};
    AddCresting(model, AddWing(model, Gothic(stone, 4.2), {2, 0, -2}, kChamber, iron, 6), OnMap(kChamber), 4, stone);
    const Vec3 keep = AddStage(model, Gothic(stone), {28, 0, 8}, {16, 50, 16});
    AddPinnacles(model, keep - kUp * 4, {16, 16}, 1.5, 15, stone, stone);
}

void AddDomedParliament(Model& model) {
    constexpr Vec3 kWings{80, 17, 18};
    const Color stone = palette::kLimestone, roof = Color::Hex(0xa04838);
    AddCresting(model, AddWing(model, Gothic(stone, 4.2), {}, kWings, roof, 6), OnMap(kWings), 4, stone);
    const Vec3 crossing = AddStage(model, Gothic(stone), {}, {24, 27, 28});
    const Vec3 drum = AddRoundStage(model, Gothic(stone, 6), crossing, 10, 13, 12);
    AddDome(Textured(model, Tile::kCladding, roof), drum, 9.6, 15);
    // The spire starts 1 below the dome's top at 15, so its foot is buried in the curve.
    AddSpire(Plain(model, stone), drum + kUp * 14, 1.8, 15, 6);
    // Two squares, one turned by 45 degrees, give eight pinnacles round the drum. Their corners
    // are 7.2 * 1.414 = 10.2 from the axis, just outside the drum's radius of 10.
    for (const double yaw : {0, 45}) {
        const auto turned = model.At(drum, yaw);
        AddPinnacles(model, -kUp * 2, {14.4, 14.4}, 0.7, 9, stone, stone);
    }
    AddPinnacles(model, crossing - kUp * 8, {24, 28}, 2, 32, stone, roof);
    model.Mirrored([&] {
        // These wings are taller and deeper than the long one, 25 against 17 and 22 against 18, so
        // they stand out from it on both faces.
        const Vec3 eaves = AddWing(model, Gothic(stone, 4.2), {27, 0, 0}, {14, 25, 22}, roof, 9);
        AddPinnacles(model, eaves - kUp * 2, {14, 22}, 1.1, 13, stone, stone);
    });
}

void AddWaterfrontOffices(Model& model) {
    const Color granite = Color::Hex(0xe0d8c8);
    const Vec3 base = AddStage(model, Arcaded(granite.Shaded(0.9)), {}, {64, 7, 30});
    const Vec3 roof = AddStage(model, {Facade::kBoulevard, granite, {14, 8}}, base, {64, 24, 30});
    // The turrets have a radius of 3 and stand at (29, 12), so they just touch the edges of the
    // roof at 32 and 15.
    for (const Vec2& corner : RectangleOutline({58, 24}))
        AddDome(Plain(model, granite), AddRoundStage(model, Arcaded(granite), roof + AtHeight(corner, 0), 3, 4, 6), 3.2,
                3.4, 6);
    model.Mirrored([&] {
        const Vec3 shoulder = AddStage(model, Palatial(granite), roof + kRight * 19, {13, 10, 13});
        const Vec3 clock = AddClockStage(model, granite, shoulder, 10);
        AddPinnacles(model, shoulder, {12, 12}, 1.1, 8, granite, granite);
        const Vec3 lantern = AddRoundStage(model, Arcaded(granite), clock, 4, 6);
        AddDome(Plain(model, granite.Shaded(0.85)), lantern, 4.2, 4.5, 8);
        // The bird stands 0.2 below the top of the dome, so its foot does not hover over the
        // curve.
        AddPerchedBird(model, lantern + kUp * 4.3);
    });
}

void AddOldExchange(Model& model) {
    constexpr Vec3 kHall{76, 12, 16};
    const Facing brick{Facade::kRedBrick, kWhite, {13, 11}};
    const Vec3 eaves = AddStage(model, brick, {}, kHall);
    AddGableRoof(Textured(model, Tile::kCladding, palette::kVerdigris), eaves, OnMap(kHall), 9, palette::kBrick);
    // Seven dormers stand about 10.67 apart, from -32 to 32, with their fronts in the plane of the
    // hall's front wall.
    for (double x = -32; x <= 32; x += 64.0 / 6) {
        const auto dormer = model.At(eaves + Vec3{x, 0, -kHall.z / 2});
        const Outline gable = Symmetric({{3, 0}, {3, 4}, {1.8, 4.6}, {1.3, 6.6}, {0, 8.4}});
        // The sides are drawn without caps, and the polygon below closes the front with a surface
        // of its own.
        Plain(model, palette::kVerdigris).Extrude(gable, Axis::kZ, 0, 6, 0, kNoCaps);
        Textured(model, Tile::kPalaceBay, Color::Hex(0xe09070)).Polygon(RingAtZ(gable, 0), -kForward);
    }
    const Vec3 lantern = AddRoundStage(model, Arcaded(Color::Hex(0x88a098), 4), eaves + kUp * 7, 3.8, 12);
    AddTwistedSpire(model, lantern, 4, 30);
    AddFinial(model, lantern + kUp * 30, 5);
}

void AddThreeCrownsHall(Model& model) {
    const Color brick = Color::Hex(0xa85840);
    const Vec3 arcade = AddStage(model, Arcaded(brick), {-8, 0, 2}, {54, 7, 34});
    const Vec3 eaves = AddWing(model, Palatial(brick, 5), arcade, {54, 14, 34}, palette::kVerdigris, 6);
    AddPinnacles(model, eaves, {52, 32}, 1.5, 11, brick, palette::kVerdigris);
    const Vec3 shaft = AddStage(model, Brickwork(brick), {25, 0, -12}, {14, 60, 14});
    AddSlopes(Plain(model, palette::kVerdigris), shaft, {14.6, 14.6}, {7, 7}, 2.5);
    // The drum starts 0.5 below the flat top of the slopes and is 10 wide, so it covers that top,
    // which is 7 square.
    const Vec3 drum = AddRoundStage(model, Brickwork(brick), shaft + kUp * 2, 5, 5);
    const Vec3 lantern = AddRoundStage(model, Arcaded(palette::kVerdigris, 6), drum, 4.4, 9);
    AddOnionDome(Plain(model, palette::kVerdigris), lantern, 4.8, 10);
    AddFinial(model, lantern + kUp * 8, 7);
    // The finial starts at 8 and is 7 tall, so the crowns belong at 15. They are three cones a
    // third of a turn apart about z, each starting 0.4 from the tip and widening outwards.
    const auto tip = model.At(lantern + kUp * 15);
    Luminous(model, Tile::kPlain, palette::kGold).Around(kForward, 3, [&] {
        model.Cone(kUp * 0.4, kUp * 2.4, 0.4, 1.1, 5);
    });
}

void AddWhiteTownHall(Model& model) {
    const Color plaster = Color::Hex(0xfffaf0), roof = Color::Hex(0x787068);
    AddWing(model, Palatial(plaster), {0, 0, 8}, {62, 18, 16}, roof, 5);
    // The side wings reach x = 33 where the main one ends at 31, and their eaves are 1 higher, so
    // the roofs do not share a plane there.
    model.Mirrored([&] { AddWing(model, Palatial(plaster), {26, 0, -3}, {14, 19, 36}, roof, 6); });
    const Vec3 porch = AddStage(model, Arcaded(plaster), {0, 0, 2}, {20, 7, 14});
    const Vec3 hall = AddStage(model, Palatial(plaster, 5), porch, {20, 16, 14});
    AddPortico(model, plaster, porch - kForward * 4.5, {17, 12}, 6);
    const Vec3 shaft = AddStage(model, Arcaded(plaster, 8), hall, {9, 14, 9});
    const Vec3 clock = AddClockStage(model, plaster, shaft, 8);
    AddPinnacles(model, clock, {8, 8}, 0.6, 5, plaster, roof);
    AddSlopes(Textured(model, Tile::kSlates, roof), clock, {8, 8}, {3, 3}, 7);
    // The little drum stands on the flat end of the slopes, 7 above the clock stage, so this 7 has
    // to match their rise.
    AddOnionDome(Plain(model, roof), AddRoundStage(model, Arcaded(plaster), clock + kUp * 7, 1.9, 3, 6), 2.2, 9);
}

}  // namespace fw
