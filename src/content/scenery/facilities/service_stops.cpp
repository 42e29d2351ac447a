// Fuel, repairs, a bed and a meal.
#include "content/scenery/facilities/facilities.h"
#include "content/scenery/facilities/fittings.h"
#include "content/scenery/markers.h"
#include "content/scenery/street_furniture.h"
#include "content/scenery/trees.h"

namespace fw {
namespace {

// All four stops plant their totem here, 9 to the right of the lane's middle. The position is in
// the stop's own frame, so each builder uses it while no building placement is in force.
constexpr Vec3 kTotemFoot{9, 0, -22};

// The offset set by At lasts as long as `placed` lives, so the caller has its own frame back on
// return. With x at 5.5, the 1.6 wide kerb begins 4.7 from the middle, just outside
// kLaneHalfWidth.
void AddPumpIsland(Model& model, double x) {
    constexpr Vec3 kPump{0.7, 2.1, 1.3};
    const auto placed = model.At(kRight * x);
    AddIsland(model, {}, {1.6, 19});
    for (const double z : {-6.5, 6.5}) AddPillar(model, kForward * z, kHeadroom);
    for (const double z : {-3.5, 3.5}) {
        AddBlock(Textured(model, Tile::kPump), {0, 0.2, z}, kPump, Vec2{INFINITY});
        AddSlab(Plain(model, palette::kCharcoal), {0, 0.2 + kPump.y, z}, {kPump.x + 0.1, 0.12, kPump.z + 0.1});
    }
}

void AddFuelShop(Model& model) {
    constexpr Vec3 kSize{20, 4.8, 9};
    // Turned by 90, the front looks along -x at the lane and lies 20 - 4.5 = 15.5 from its middle.
    // The cars and the hedge start beyond opposite ends of the hall, which reaches 10 either way.
    const auto placed = model.At(Vec3{20, 0, 0}, kFacingLane);
    AddHall(model, kSize, palette::kOffWhite, palette::kFuelRed);
    AddGlazing(model, {0, 0.1, -kSize.z / 2}, {kSize.x - 2, 3.1});
    AddNameBoard(model, Board::kFuel, {0, kSize.y - 0.3, -kSize.z / 2 - 0.25}, 8);
    AddCarRow(model, {-18, 0, 0}, 2);
    AddHedge(model, {12, 0, 2}, {20, 0, 2});
}

void AddFuelStation(Model& model) {
    constexpr Vec2 kCanopy{15, 22};
    for (const double x : {-5.5, 5.5}) AddPumpIsland(model, x);
    AddCanopy(model, kUp * kHeadroom, kCanopy, palette::kFuelRed);
    for (int side = 0; side < 4; ++side) {
        const auto turned = model.At(Vec3{}, 90 * side);
        // Even sides need half the canopy's depth and odd sides half its width: side 0 takes index
        // 1, so 22 / 2 = 11, and side 1 takes index 0, so 15 / 2 = 7.5. `turned` ends with each
        // pass, so the yaws do not add up.
        AddNameBoard(model, Board::kFuel, {0, kHeadroom + 0.8, -kCanopy[1 - side % 2] / 2}, 7.5);
    }
    AddFuelShop(model);
    AddTotem(model, Board::kFuel, kTotemFoot);
    AddSlab(Luminous(model, Tile::kPriceBoard), kTotemFoot + kUp * 5.5, {2.8, 2.8, 0.5});
}

void AddTyreStack(Model& model, const Vec3& foot, int tyres) {
    constexpr double kWidth = 0.32;
    for (int i = 0; i < tyres; ++i) {
        const auto placed = model.At(foot + kUp * (i * kWidth));
        // The outline climbs the tread, then dips inwards to radius 0.25 at 0.8 of the width,
        // which leaves the top dished round an open hole.
        Plain(model, Color::Hex(0x242528))
            .Lathe({{0.46, 0}, {0.55, kWidth / 2}, {0.46, kWidth}, {0.25, kWidth * 0.8}}, 8);
    }
}

void AddServiceGarage(Model& model) {
    constexpr Vec3 kSize{32, 8.5, 14};
    constexpr double kFront = -kSize.z / 2;
    AddTotem(model, Board::kService, kTotemFoot);
    const auto placed = model.At(Vec3{19, 0, 2}, kFacingLane);
    AddHall(model, kSize, Color::Hex(0xdce2e8), palette::kServiceBlue);
    // Doors 5 wide at a pitch of 7 leave 2 between them. The last ends at x = 5 and the office
    // glazing starts at 7.5, so the tyres fit in between.
    for (const double x : {-11.5, -4.5, 2.5}) {
        AddRollerDoor(model, {x, 0, kFront}, {5, 5.2}, palette::kWarningYellow);
        AddWallLamp(model, {x, 5.6, kFront});
    }
    AddGlazing(model, {11, 0.1, kFront}, {7, 3});
    AddNameBoard(model, Board::kService, {0, kSize.y - 0.6, kFront - 0.25}, 14);
    AddTyreStack(model, {7, 0, kFront - 1.2}, 4);
    AddTyreStack(model, {8.2, 0, kFront - 1.6}, 2);
    AddBarrel(model, {-15.4, 0, kFront - 0.8}, palette::kServiceBlue);
    AddBarrel(model, {-14.7, 0, kFront - 1.1}, palette::kSignRed);
    // This turn is added to kFacingLane and cancels it, so the board looks towards -z like the
    // totem. `placed` must still be alive here.
    const auto gable_end = model.At(Vec3{}, -90);
    AddNameBoard(model, Board::kService, {0, 5.4, -kSize.x / 2}, 11);
}

void AddMotel(Model& model) {
    constexpr Vec3 kSize{38, 6.2, 9};
    constexpr double kGalleryDepth = 1.8, kFront = -kSize.z / 2;
    const Color plaster = Color::Hex(0xffe8c4);
    AddTotem(model, Board::kMotel, kTotemFoot);
    const auto placed = model.At(Vec3{22, 0, 2}, kFacingLane);
    AddBlock(Textured(model, Facade::kShuttered, plaster), {}, kSize, {12.7, 6.4});
    model.Solid({}, kSize);
    // The roof covers the gallery as well as the rooms, so its middle moves forward by half the
    // gallery's depth. It then runs from z = -6.9 to 5.1, which is 0.6 past the gallery's edge at
    // -6.3 and past the back wall at 4.5.
    const Vec3 eaves{0, kSize.y, -kGalleryDepth / 2};
    const Vec2 roof = OnMap(kSize) + Vec2{1.4, kGalleryDepth + 1.2};
    AddHipRoof(Textured(model, Tile::kRoofTiles, palette::kTerracotta), eaves, roof, 3);
    Plain(model, palette::kOffWhite).Box(eaves, AtHeight(roof, 0.2), {Face::kTop});
    model.Box({0, 3.1, kFront - kGalleryDepth / 2}, {kSize.x, 0.2, kGalleryDepth});
    Textured(model, Tile::kPlanks, palette::kMotelPlum.Shaded(1.4))
        .Box({0, 3.6, kFront - kGalleryDepth}, {kSize.x, 0.8, 0.08});
    // A step of 0.125 is exact in binary, so x lands on 0.5 precisely and the ninth pillar is
    // drawn. A step such as 0.1 would carry rounding errors into that test.
    for (double x = -0.5; x <= 0.5; x += 0.125)
        AddPillar(model, {x * (kSize.x - 0.5), 0, kFront - kGalleryDepth + 0.1}, kSize.y);
    for (const double x : {-12, 0, 12}) AddWallLamp(model, {x, 2.8, kFront - kGalleryDepth});
    AddNameBoard(model, Board::kMotel, {0, kSize.y + 1.6, kFront - kGalleryDepth}, 12);
    AddCarRow(model, {-15, 0, kFront - 5}, 3);
    AddCarRow(model, {7, 0, kFront - 5}, 1);
}

void AddParasolTable(Model& model, const Vec3& foot) {
    Plain(model, palette::kOffWhite)
        .Cylinder(foot, foot + kUp * 2.3, 0.04, 3, kNoCaps)
        .Cylinder(foot + kUp * 0.7, foot + kUp * 0.78, 0.6, 8);
    // The parasol's rim is at 2.2 and its tip at 2.8, so it hides the open top of the pole at 2.3.
    AddSpire(Plain(model, palette::kDinerRed), foot + kUp * 2.2, 1.6, 0.6);
    const auto seat = model.At(foot + kForward * 1.1);
    AddBench(model);
}

void AddDiner(Model& model) {
    constexpr Vec2 kPlan{22, 10};
    constexpr double kSill = 1.1, kLintel = 3.3, kHeight = 4.4;
    const Outline plan = RoundedRectangleOutline(kPlan, 3, 2);
    AddTotem(model, Board::kDiner, kTotemFoot);
    const auto placed = model.At(Vec3{19, 0, 0}, kFacingLane);
    // The wall starts 1 below the base, so no gap shows where the ground lies a little lower. From
    // here up, each layer begins at the height where the last one ends.
    AddWalls(Textured(model, Tile::kCladding, Color::Hex(0x7cc8c0)), plan, -1, kSill, {8, 8});
    AddWalls(Textured(model, Tile::kGlazing), plan, kSill, kLintel, {5, 3});
    // A negative inset widens the plan, so this band juts out 0.7 from the walls and the white
    // roof edge above it 0.4.
    Luminous(model, Tile::kPlain, palette::kDinerRed).Extrude(Inset(plan, -0.7), Axis::kY, kLintel, kLintel + 0.35);
    Plain(model, palette::kOffWhite).Extrude(Inset(plan, -0.4), Axis::kY, kLintel + 0.35, kHeight, 0.25);
    // The solid is a plain box, so it ignores the rounded corners of the drawn walls.
    model.Solid({}, AtHeight(kPlan, kHeight));
    AddSlab(Plain(model, palette::kDinerRed), {0, 0, -kPlan.y / 2}, {3.6, kHeight + 0.4, 2});
    AddGlazing(model, {0, 0, -kPlan.y / 2 - 1}, {2.8, 2.7});
    AddWallLamp(model, {0, 3.2, -kPlan.y / 2 - 1});
    Plain(model, palette::kCharcoal).Box({0, kHeight + 1.4, -2.9}, {11, 2.6, 0.2});
    AddNameBoard(model, Board::kDiner, {0, kHeight + 1.7, -3}, 12);
    // The gap between -5 and 5 keeps the way to the entrance free.
    for (const double x : {-9.0, -5.0, 5.0, 9.0}) AddParasolTable(model, {x, 0, -kPlan.y / 2 - 3.5});
    AddCarRow(model, {-21, 0, -1}, 3);
}

void BuildStop(Object& root, const char* key, void (*add)(Model&), PointKind kind) {
    AttachModel(root, key, add);
    AddPoint(root, kind);
}

}  // namespace

void BuildFuelStation(Object& root) { BuildStop(root, "fuel", AddFuelStation, PointKind::kFuel); }
void BuildServiceGarage(Object& root) { BuildStop(root, "service", AddServiceGarage, PointKind::kService); }
void BuildMotel(Object& root) { BuildStop(root, "motel", AddMotel, PointKind::kSleep); }
void BuildDiner(Object& root) { BuildStop(root, "diner", AddDiner, PointKind::kEat); }

}  // namespace fw
