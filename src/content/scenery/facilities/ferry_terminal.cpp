/*
 * Builds a ferry berth as two models: the terminal with its quay, and a ship on a child object of
 * its own. The ship is laid out around its waterline, with the bow towards -x, and is then lowered
 * to sea level beside the quay. Its parts stack from the hull upwards: the passenger decks return
 * the height of their roof, on which bridge and funnel stand. The layout constants at the top tie
 * both models together, so moving the quay moves the ship too.
 */
#include "content/scenery/facilities/facilities.h"
#include "content/scenery/facilities/fittings.h"
#include "content/scenery/markers.h"
#include "engine/scene/object.h"

namespace fw {
namespace {

constexpr double kQuayZ = 60, kSeaLevel = -4;
constexpr double kHalfLength = 56, kHalfBeam = 10, kDeckHeight = 11;  // of the ship

// The hull's plan at some height. The bow is on -x, and rakes forward as it rises.
Ring HullAt(double y) {
    // At deck height the bow is at x = -56; at y = 1 it has drawn back by 8 to -48. The sides lean
    // too, from a half beam of 9 at the waterline to 10 at the deck.
    const double bow = -kHalfLength + (kDeckHeight - y) * 0.8, beam = kHalfBeam * Lerp(0.9, 1, y / kDeckHeight);
    return RingAtY({{bow, 0},
                    {bow + 8, beam * 0.6},
                    {bow + 22, beam},
                    {kHalfLength - 4, beam},
                    {kHalfLength, beam * 0.7},
                    {kHalfLength, -beam * 0.7},
                    {kHalfLength - 4, -beam},
                    {bow + 22, -beam},
                    {bow + 8, -beam * 0.6}},
                   y);
}

void AddHull(Model& model) {
    // Neighbouring lofts share a ring, at y = 1 and 9.4, so no gap opens between the colours. The
    // bottom stays open because it is under water; only the last loft is closed, and its cap is
    // the deck.
    Plain(model, Color::Hex(0x9c2c24)).Loft({HullAt(-1), HullAt(1)}, kNoCaps);
    Plain(model, palette::kNavy).Loft({HullAt(1), HullAt(9.4)}, kNoCaps);
    Plain(model, palette::kOffWhite).Loft({HullAt(9.4), HullAt(kDeckHeight)});
    model.Around(kUp, 2, [&] {
        // Placed just outside the widest beam, so the board clears the hull, which is narrower at
        // this height. The half turn repeats it on the other side.
        Luminous(model, Board::kShippingLine, kWhite, 0.3)
            .Plate({0, 6.6, -kHalfBeam - 0.05}, {28, 28 / kBoardAspect}, Face::kBack);
    });
}

// Returns the height of the uppermost roof.
double AddPassengerDecks(Model& model) {
    constexpr double kStorey = 3;
    // Each deck is shorter than the one below. Three of them raise y from 11 to 20, the height
    // returned.
    const struct { double bow, stern; } decks[] = {{-33, 50}, {-30, 44}, {-27, 30}};
    double y = kDeckHeight;
    for (const auto& deck : decks) {
        const Vec3 foot{(deck.bow + deck.stern) / 2, y, 0}, size{deck.stern - deck.bow, kStorey, 2 * kHalfBeam - 2};
        AddBlock(Textured(model, Facade::kOffice).Uv(UvOf(Facade::kOffice).Part({}, {1, 0.5})), foot, size,
                 {12, kStorey});
        y += kStorey;
        // Comes after y has moved up, so it roofs this deck and floors the next. It sticks out by
        // 1 at the bow and by 3 at the stern.
        Plain(model, kWhite).Box({foot.x + 1, y, 0}, {size.x + 4, 0.3, 2 * kHalfBeam});
    }
    return y;
}

void AddBridge(Model& model, double y) {
    constexpr double kBridgeX = -22, kMastHeight = 11;
    // Wider than the ship's beam of 20, so the bridge has wings of 1.5 on both sides.
    constexpr Vec3 kWheelhouse{7, 2.6, 23};
    AddBlock(Textured(model, Facade::kCurtainWall).Uv(UvOf(Facade::kCurtainWall).Part({}, {1, 0.5})), {kBridgeX, y, 0},
             kWheelhouse, {10, 3});
    Plain(model, kWhite).Box({kBridgeX, y + kWheelhouse.y + 0.1, 0}, {kWheelhouse.x + 1, 0.3, kWheelhouse.z + 1});
    model.Cone({kBridgeX + 2, y, 0}, {kBridgeX + 3, y + kMastHeight, 0}, 0.5, 0.15, 5);
}

void AddFunnel(Model& model, double y) {
    // A ring of the funnel, shifted towards the stern by 0.3 for each 1 of height, which makes it
    // lean. Both lofts use the ring at 6.5 and so join without a gap.
    const auto funnel = [&](double up, double scale) {
        return RingAtY(Moved(EllipseOutline(Vec2{6, 3.2} * scale, 10), {15 + up * 0.3, 0}), y + up);
    };
    Plain(model, palette::kFuelRed).Loft({funnel(0, 1), funnel(6.5, 0.82)}, kNoCaps);
    Plain(model, palette::kCharcoal).Loft({funnel(6.5, 0.82), funnel(8, 0.78)});
}

void AddLifeboats(Model& model) {
    for (const double x : {-10, 0, 10, 20})
        for (const double side : {-1, 1})
            Plain(model, Color::Hex(0xf87820)).Ellipsoid({x, kDeckHeight + 4.4, side * kHalfBeam}, {3.6, 1.2, 1.3}, 6);
}

void AddSuperstructure(Model& model) {
    const double roof = AddPassengerDecks(model);
    AddBridge(model, roof);
    AddFunnel(model, roof);
    AddLifeboats(model);
}

void AddQuay(Model& model) {
    // Reaches from 2 below the sea to 0.7 above the ground, so it serves as a low wall too.
    constexpr Vec3 kFoot{-10, kSeaLevel - 2, kQuayZ - 0.5}, kSize{100, 6.7, 1.4};
    AddBlock(Textured(model, Tile::kConcrete, palette::kPaleConcrete), kFoot, kSize, {12, 8});
    // 1 higher than what is seen, as a stop at the water's edge.
    model.Solid(kFoot, kSize + kUp);
    for (double x = -55; x < 40; x += 10)
        AddColumn(Plain(model, palette::kWarningYellow), {x, 0.7, kFoot.z}, 0.25, 0.6);
    for (const double x : {10, 30}) AddFloodlight(model, {x, 0, kQuayZ - 3});
    AddContainer(model, {20, 0, 44}, palette::kFuelRed);
    AddContainer(model, {20, 0, 41}, palette::kServiceBlue);
    // Stands on the other two, across the gap between them, at the height of one container.
    AddContainer(model, {20.4, 2.6, 43}, palette::kVerdigris);
}

void AddTerminal(Model& model) {
    constexpr Vec3 kSize{30, 7, 13};
    AddQuay(model);
    AddBooth(model, {kLaneHalfWidth + 1.8, 0, 1}, {2.4, 4}, palette::kNavy.Shaded(1.6));
    AddTotem(model, Board::kFerry, {9, 0, -16});
    AddFloodlight(model, {6, 0, -4});
    // From here to the end of the method things are placed relative to the hall, whose front is
    // its -z side. What counts from the lane has to be added before.
    const auto placed = model.At(Vec3{20, 0, 6}, kFacingLane);
    AddHall(model, kSize, palette::kOffWhite, palette::kNavy);
    AddGlazing(model, {0, 0.1, -kSize.z / 2}, {kSize.x - 4, 5});
    AddNameBoard(model, Board::kFerry, {0, kSize.y, -kSize.z / 2 - 0.25}, 12);
}

void AddShip(Model& model) {
    AddHull(model);
    AddSuperstructure(model);
}

}  // namespace

void BuildFerryTerminal(Object& root, PointKind crossing) {
    AttachModel(root, "ferry terminal", AddTerminal);
    // The near side of the ship lies 3 beyond kQuayZ: 60 + 3 + 10 puts its middle at z = 73.
    AttachModel(root.AddChild("ship", {-10, kSeaLevel, kQuayZ + 3 + kHalfBeam}), "ship", AddShip, INFINITY);
    AddPoint(root, crossing);
}

}  // namespace fw
