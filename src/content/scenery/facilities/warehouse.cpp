/*
 * Builds a company's warehouse, with the company's id choosing the colours and the logo.
 * AddWarehouse turns the model once and then calls the helpers, which all place their parts in the
 * frame of kHall. Walls, docks, offices, lorries and goods are therefore tied to the hall's size,
 * and a change to kHall shifts those measured from its faces but not their fixed positions along
 * x.
 */
#include "content/scenery/facilities/facilities.h"
#include "content/scenery/facilities/fittings.h"
#include "content/scenery/liveries.h"

namespace fw {
namespace {

// Drawn with the docks towards -z and the street on +x, and then turned round.
constexpr Vec3 kHall{38, 11, 18};
// Subtracting from this moves a thing out into the yard, and adding moves it into the hall.
constexpr double kFront = -kHall.z / 2;

void AddDocks(Model& model, const CompanyLivery& livery) {
    constexpr double kCanopyY = 5.6, kCanopyDepth = 3;
    // Doors 4.2 wide at a pitch of 6 cover x = -16.6 to 5.6. The canopy, 25 wide about -5.5,
    // reaches 1.4 past them at both ends.
    for (const double x : {-14.5, -8.5, -2.5, 3.5})
        AddRollerDoor(model, {x, 0, kFront}, {4.2, 4.8}, Lerp(livery.color, kWhite, 0.25));
    Plain(model, livery.color).Box({-5.5, kCanopyY, kFront - kCanopyDepth / 2}, {25, 0.45, kCanopyDepth});
    for (const double x : {-11.5, 0.5}) AddWallLamp(model, {x, kCanopyY - 0.3, kFront - kCanopyDepth + 0.4});
}

// A strip of windows breaks up the blank walls.
void AddClerestory(Model& model) {
    constexpr double kSill = 3.2, kLintel = 4.6;
    Textured(model, Facade::kOffice).Uv(UvOf(Facade::kOffice).Part({0, 0.1}, {1, 0.37}));
    // The outline is 38.1 by 17.8, moved back by 0.15. On the ends and the back it stands 0.05
    // outside the hall, so the strip shows. At the front it lies at z = -8.75, behind the wall at
    // -9, so no windows cross the docks.
    AddWalls(model, Moved(RectangleOutline(OnMap(kHall) + Vec2{0.1, -0.2}), {0, 0.15}), kSill, kLintel, {10, 3});
}

void AddOffices(Model& model, const CompanyLivery& livery) {
    // The block runs from z = -11.5 to -3.5 and x = 10 to 21, so it juts 2.5 out of the front and
    // 2 past the hall's end.
    constexpr Vec3 kSize{11, 6.6, 8}, kFoot{15.5, 0, kFront + 1.5};
    AddBlock(Textured(model, Facade::kOffice), kFoot, kSize, {12, 6.6});
    Plain(model, livery.color).Box(kFoot + kUp * (kSize.y + 0.25), {kSize.x + 0.5, 0.5, kSize.z + 0.5});
    AddGlazing(model, kFoot - kForward * (kSize.z / 2), {4, 2.7});
    model.Solid(kFoot, kSize);
}

// Its forks point towards -z.
void AddForklift(Model& model, const Vec3& foot, double yaw) {
    const auto placed = model.At(foot, yaw);
    Plain(model, palette::kWarningYellow)
        .BevelledBox({0, 0.7, 0.2}, {1.1, 0.9, 1.9}, 0.12)
        .Box({0, 2.15, 0}, {1.05, 0.08, 1.2});
    Plain(model, palette::kCharcoal).Box({0, 1.35, 0.35}, {0.5, 0.5, 0.2});
    model.Mirrored([&] {
        for (const double z : {-0.5, 0.55}) model.Cylinder({0.5, 1, z}, {0.5, 2.15, z}, 0.04, 3, kNoCaps);
        for (const double z : {-0.45, 0.8}) model.Cylinder({0.4, 0.3, z}, {0.6, 0.3, z}, 0.3, 8, {.cap_start = false});
        model.Box({0.3, 1.3, -0.85}, {0.1, 2.5, 0.12}).Box({0.3, 0.12, -1.4}, {0.1, 0.05, 1.1});
    });
}

// A box lorry with its tail at `foot` and its nose towards -z.
void AddDockedLorry(Model& model, const Vec3& foot, const Color& color, const Swatch& logo) {
    constexpr Vec3 kBox{2.5, 2.6, 6.6}, kCab{2.3, 2.1, 1.9};
    constexpr double kFloor = 1.05, kWheelRadius = 0.48, kLength = kBox.z + 0.15 + kCab.z;
    // Lengths run from the tail at z = 0 to the nose at -8.65. The cab is centred at 0.95 - 8.65 =
    // -7.7 and ends at -6.75, which leaves a gap of 0.15 to the box.
    constexpr Vec3 kCabCentre{0, 0.5 + kCab.y / 2, kCab.z / 2 - kLength}, kWindows = kCabCentre + kUp * 0.45;
    const auto placed = model.At(foot);
    AddSlab(Plain(model, palette::kOffWhite), {0, kFloor, -kBox.z / 2}, kBox);
    Plain(model, color).BevelledBox(kCabCentre, kCab, 0.16);
    // Two glass boxes poke 0.01 out of the cab: the first is longer and shows at front and back,
    // the second is wider and shows at the sides.
    Plain(model, palette::kDarkGlass)
        .Box(kWindows, {kCab.x - 0.4, 0.75, kCab.z + 0.02})
        .Box(kWindows - kForward * 0.15, {kCab.x + 0.02, 0.65, 1});
    Plain(model, palette::kCharcoal).Box({0, 0.75, -kLength / 2}, {1.4, 0.6, kLength + 0.06});
    model.Mirrored([&] {
        for (const double z : {-1.9, 1.1 - kLength})
            model.Cylinder({0.7, kWheelRadius, z}, {1.2, kWheelRadius, z}, kWheelRadius, 10, {.cap_start = false});
    });
    for (const auto& [side, face] : {std::pair{-1, Face::kLeft}, std::pair{1, Face::kRight}})
        Textured(model, logo).Plate({side * (kBox.x / 2 + 0.02), kFloor + kBox.y / 2, -kBox.z / 2}, {6, 1.5}, face);
    model.Solid({0, 0, -kLength / 2}, {kBox.x, kFloor + kBox.y, kLength});
}

// Goods that wait along the back wall, beside the way in.
void AddStock(Model& model) {
    constexpr double kBack = kHall.z / 2 + 0.9;
    // The height comes from the position, so it varies yet is the same on each build: -14.6 gives
    // 1 + 14 % 3 = 3 tiers, and 9 gives 1.
    for (const double x : {-16.0, -14.6, -13.2, -3.0, -1.6, 9.0, 10.4, 11.8})
        AddParcels(model, {x, 0, kBack}, 1 + static_cast<int>(std::abs(x)) % 3);
    for (const double x : {-8.7, -8.0, -7.3}) AddBarrel(model, {x, 0, kBack}, palette::kSignRed);
}

void AddYardClutter(Model& model, const CompanyLivery& livery) {
    AddParcels(model, {7.4, 0, kFront - 1}, 2);
    AddParcels(model, {8.8, 0, kFront - 1.2}, 1);
    AddParcels(model, {-18.2, 0, kFront - 1.4}, 3);
    AddForklift(model, {-5.5, 0, kFront - 1.6}, 80);
    for (const double x : {-11.8, -11.1}) AddBarrel(model, {x, 0, kFront - 0.7}, palette::kServiceBlue);
    // The quarter turn makes the containers, which lie along x, run along the end wall. The third
    // sits 2.6 up, on top of the first.
    const auto gable_end = model.At(Vec3{-kHall.x / 2 - 1.5, 0, 0}, 90);
    AddContainer(model, {3.5, 0, 0}, livery.color);
    AddContainer(model, {-3.5, 0, 0}, palette::kBrick);
    AddContainer(model, {2.8, 2.6, 0}, palette::kSlate);
}

void AddWarehouse(Model& model, int company_name_id) {
    // The id is used as an index directly, so it must be one that kCompanyLiveries holds.
    const CompanyLivery& livery = kCompanyLiveries[company_name_id];
    const Swatch logo{Tile::kCompanyLogo, company_name_id};
    // This turn has no scope to end it and applies to all that is drawn afterwards, so it must
    // come first.
    model.Turn(Yaw(180));
    AddHall(model, kHall, livery.walls, livery.color);
    AddDocks(model, livery);
    AddClerestory(model);
    AddOffices(model, livery);
    AddYardClutter(model, livery);
    AddStock(model);
    // The lorries take the first and third doors, which leaves the others free and room for the
    // forklift between them.
    for (const double x : {-14.5, -2.5}) AddDockedLorry(model, {x, 0, kFront - 0.6}, livery.color, logo);
    // The yaws put a logo over the docks, on the street end and on the back. The end at -x, where
    // the containers stand, gets none.
    const struct {
        double yaw, x, y, distance;
    } logos[] = {{0, -5.5, 8.3, kHall.z / 2}, {-90, 0, 9, kHall.x / 2}, {180, 0, 7.5, kHall.z / 2}};
    for (const auto& place : logos) {
        const auto turned = model.At(Vec3{}, place.yaw);
        AddNameBoard(model, logo, {place.x, place.y, -place.distance - 0.25}, 15);
    }
}

}  // namespace

void BuildWarehouse(Object& root, int company_name_id) {
    // The key includes the id because the model differs by company. The id is captured by value,
    // so the builder does not rely on this call's locals.
    AttachModel(root, fmt::format("warehouse {}", company_name_id),
                [=](Model& model) { AddWarehouse(model, company_name_id); });
}

}  // namespace fw
