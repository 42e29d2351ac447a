// Machines that ride on a heavy deck.
#include "content/vehicles/trailers/trailer_shop.h"

namespace fw {
namespace {

constexpr Coat kWindow{Color::Hex(0x18242e), finish::kGlass};
constexpr Coat kWarningYellow{Color::Hex(0xf0b010), finish::kEnamel};

constexpr Coat Enamel(std::uint32_t rgb) { return {Color::Hex(rgb), finish::kEnamel}; }

// The common base of the loaders below: deck, front block, warning board and lamps. It takes the
// sheet's detail area for the board, while housings use the side area and the generator's fan the
// rear, so these pictures do not overwrite one another.
void BuildLoader(TrailerShop& shop, const Color& frame) {
    constexpr Vec2 kBoard{2.3, 0.42};
    MeshBuilder& mesh = shop.mesh;
    const double back = shop.layout.body_back;
    BuildFlatDeck(shop, frame);
    mesh.Surface(frame, finish::kEnamel)
        .BevelledBox({0, kDeckTop + 0.2, shop.layout.front - 0.45}, {2.4, 0.5, 0.8}, 0.08);
    shop.Paint(sheet::kDetail, kBoard, kWarningYellow.color, [&](Canvas& canvas) {
        canvas.Text("HEAVY LOAD", kBoard / 2, {.size = 0.3, .font = Font::kBlack}).Fill(kBlack);
    });
    // The board's face has the same proportions as the painted canvas, which keeps the letters
    // from stretching.
    shop.Wearing(sheet::kDetail, finish::kEnamel, [&] { mesh.Box({0, kDeckTop + 0.1, back - 0.02}, {kBoard, 0.03}); });
    Use(mesh, {Color::Hex(0xff8a10), finish::kLamp}).Mirrored([&] {
        mesh.Cone({1.2, kDeckTop, back + 0.1}, {1.2, kDeckTop + 0.2, back + 0.1}, 0.07, 0.055, 8);
    });
}

// From the deck's edge up to a lashing eye.
void AddChains(MeshBuilder& mesh, const Vec3& eye, double deck_z) {
    // Mirrors itself, so pass the eye on the right side and do not call it from inside Mirrored.
    Use(mesh, coat::kSteel).Mirrored([&] { mesh.Cylinder(eye, {1.22, kDeckTop, deck_z}, 0.02, 4, kNoCaps); });
}

// A bevelled housing whose two sides wear the sheet's side.
void AddHousing(TrailerShop& shop, const Coat& coat, const Vec3& center, const Vec3& size, double bevel,
                const std::function<void(Canvas&, const Vec2&)>& paint) {
    // The bevel takes its width off both ends, and the picture covers what stays flat. For the bus
    // that is 11.2 - 0.32 = 10.88 by 2.55 - 0.32 = 2.23. The paint function receives this size,
    // not the full one.
    const Vec2 flat = Vec2{size.z, size.y} - 2 * bevel;
    Use(shop.mesh, coat).BevelledBox(center, size, bevel);
    shop.Paint(sheet::kSide, flat, coat.color, [&](Canvas& canvas) { paint(canvas, flat); });
    // Held 0.008 off the wall, as two surfaces in the same plane would flicker.
    shop.SidePictures(sheet::kSide, center + kRight * (size.x / 2 + 0.008), flat);
}

void AddWheelPair(MeshBuilder& mesh, double z, double radius, const Coat& tyre, const Coat& hub) {
    // The wheels stand on the deck whatever their radius.
    const double y = kDeckTop + radius;
    mesh.Mirrored([&] {
        Use(mesh, tyre).Cylinder({0.85, y, z}, {1.235, y, z}, radius, 14);
        Use(mesh, hub).Cone({1.235, y, z}, {1.27, y, z}, radius * 0.62, radius * 0.3, 10);
    });
}

namespace excavator {

constexpr double kSlewZ = -8.1;  // where the upper body turns on its tracks

// The thick sleeve covers the first 55 percent and the thin rod runs the full length inside it, so
// the order of the two points decides which end shows chrome.
void AddRam(MeshBuilder& mesh, const Vec3& from, const Vec3& to) {
    Use(mesh, coat::kFrame).Cylinder(from, Lerp(from, to, 0.55), 0.08, 8);
    Use(mesh, coat::kChrome).Cylinder(from, to, 0.045, 6);
}

// Models the right track; the caller mirrors it. The outline is given in (z, y) and extruded
// across x.
void AddCrawlerTrack(MeshBuilder& mesh, double z) {
    constexpr Vec2 kSize{3.9, 0.82};
    const Vec2 center{z, kDeckTop + kSize.y / 2};
    Use(mesh, coat::kRubber).Extrude(Moved(RoundedRectangleOutline(kSize, 0.4), center), Axis::kX, 0.68, 1.22);
    Use(mesh, coat::kFrame).Box({1.2, center.y, z}, {0.1, 0.26, 2.7});
    for (const double end : {-1.5, 1.5})
        Use(mesh, coat::kSteel).Cylinder({1, center.y, z + end}, {1.24, center.y, z + end}, 0.3, 10);
    // Steps of 0.25 are exact in binary, so the loop does reach 1.5 and lays 13 shoes. A step such
    // as 0.1 could drop the last one through rounding.
    for (double shoe = -1.5; shoe <= 1.5; shoe += 0.25)
        mesh.Box({0.95, kDeckTop + kSize.y, z + shoe}, {0.56, 0.05, 0.05});
}

// Its three members as seen from the side, in (z, y).
void AddDiggingArm(MeshBuilder& mesh) {
    const Outline boom{{-7.3, 2.5}, {-5, 4.2}, {-1.5, 3.7}, {-1.5, 3.42}, {-4.8, 3.55}, {-6.9, 2.4}};
    const Outline dipper{{-1.75, 4.15}, {-1.1, 3.6}, {-0.45, 2}, {-0.75, 1.9}, {-1.8, 3.5}};
    const Outline bucket{{-0.5, 2.25}, {0.05, 1.8}, {-0.3, kDeckTop}, {-1.7, kDeckTop}, {-0.9, 1.9}};
    constexpr double kBevel = 0.03;
    // The members are centred near x = 0.275, to the right of the cab. The dipper is 0.05 narrower
    // than the boom on either side, so the two can overlap at the joint without sharing a surface.
    Use(mesh, kWarningYellow).Extrude(Rounded(boom, 0.3), Axis::kX, 0.05, 0.5, kBevel);
    mesh.Extrude(Rounded(dipper, 0.12), Axis::kX, 0.1, 0.45, kBevel);
    AddRam(mesh, {0.28, 4.2, -4.6}, {0.28, 4.1, -1.7});
    // One ram on either side of the boom. With a sleeve radius of 0.08 they clear its faces at
    // 0.05 and 0.5 by 0.02.
    for (const double x : {-0.05, 0.6}) AddRam(mesh, {x, 2.4, -6.2}, {x, 3.7, -4.9});
    Use(mesh, coat::kFrame).Extrude(Rounded(bucket, 0.25), Axis::kX, -0.25, 0.8, kBevel);
}

void AddTurntable(MeshBuilder& mesh) {
    Use(mesh, coat::kFrame).Cylinder({0, 1.7, kSlewZ}, {0, 2.3, kSlewZ}, 0.7, 12);
    // The slab's top is at 2.45, where the cab's outline begins. The engine house reaches down to
    // 2.425 and so sinks in slightly, leaving no gap.
    mesh.BevelledBox({0, 2.35, kSlewZ - 0.5}, {2.4, 0.2, 4}, 0.04);
}

void AddEngineHouse(TrailerShop& shop) {
    constexpr Vec3 kCenter{0, 2.95, kSlewZ - 1.35}, kSize{2.4, 1.05, 2.6}, kExhaust{0.7, 3.4, kSlewZ - 1.9};
    AddHousing(shop, kWarningYellow, kCenter, kSize, 0.14, [](Canvas& canvas, const Vec2& size) {
        // Darkens everything below 0.45 and leaves a yellow band on top, with the name in its
        // middle.
        canvas.Rect({0, 0.45}, size).Fill(Color::Hex(0x222326));
        canvas.Text("DIGMAR 220", {size.x / 2, 0.23}, {.size = 0.32, .font = Font::kBlack}).Fill(kBlack);
    });
    Use(shop.mesh, coat::kFrame).Cylinder(kExhaust, kExhaust + kUp * 0.5, 0.06, 6);
}

void AddCab(MeshBuilder& mesh) {
    constexpr double kLeft = -1.18, kRightWall = -0.2, kProud = 0.01;
    const Outline side{{-8, 2.45}, {-8, 3.95}, {-6.9, 3.95}, {-6.45, 3}, {-6.5, 2.45}};
    Use(mesh, coat::kGlossBlack).Extrude(Rounded(side, 0.12), Axis::kX, kLeft, kRightWall, 0.05);
    // The glass is a smaller outline pushed 0.01 beyond both side walls. It shows there as
    // windows, while its edges stay hidden inside the black shell.
    Use(mesh, kWindow).Extrude(Rounded(Inset(side, 0.13), 0.1), Axis::kX, kLeft - kProud, kRightWall + kProud);
    Use(mesh, kWarningYellow).BevelledBox({(kLeft + kRightWall) / 2, 3.97, -7.42}, {1, 0.08, 1.2}, 0.03);
}

}  // namespace excavator

namespace generator {

constexpr Vec3 kCenter{0, 2.65, -5.7}, kSize{2.3, 2.1, 8.4};
constexpr Coat kGreen = Enamel(0x2f8a4c);

void PaintLouvres(Canvas& canvas, const Vec2& top_left, const Vec2& size) {
    canvas.RoundedRect(top_left, size, 0.04).Fill(kBlack.WithAlpha(0.2));
    // Slots of 0.055 at a pitch of 0.11 leave equal bars between them. They gather into one path
    // that the fill after the loop paints in one go. A panel 1.5 high gets 13 slots.
    for (double y = 0.05; y < size.y - 0.05; y += 0.11) canvas.Rect(top_left + Vec2{0.05, y}, {size.x - 0.1, 0.055});
    canvas.Fill(kBlack.WithAlpha(0.7));
}

void PaintSide(Canvas& canvas, const Vec2& size) {
    // Two panels from either end, placed symmetrically: the outer ones keep 0.15 from the edge and
    // the inner ones 1.35, which leaves the middle free for the name.
    for (const double x : {0.15, 1.35, size.x - 2.45, size.x - 1.25}) PaintLouvres(canvas, {x, 0.2}, {1.1, 1.5});
    canvas.Icon("bolt", {size.x / 2, 0.55}, 0.9).Fill(kWarningYellow.color);
    canvas.Text("AMPERA", {size.x / 2, 1.25}, {.size = 0.55, .font = Font::kBlack});
    canvas.Text("2500 kVA GENERATOR", {size.x / 2, 1.68}, {.size = 0.2}).Fill(kWhite);
}

// On a square one unit wide.
void PaintFan(Canvas& canvas) {
    constexpr Vec2 kHub{0.5, 0.5};
    constexpr int kBlades = 7, kGuardRings = 6;
    canvas.Circle(kHub, 0.46).Fill(Color::Hex(0x141618));
    for (int blade = 0; blade < kBlades; ++blade) {
        // Push and Pop keep the turn to one blade. Without them the angles would add up from blade
        // to blade.
        canvas.Push().Move(kHub).Turn(blade * 360.0 / kBlades);
        canvas.Ellipse({0.23, 0}, {0.19, 0.07}).Fill(coat::kSteel.color).Pop();
    }
    // The sixth ring has a radius of 0.462 and so covers the rim of the dark disc.
    for (int ring = 1; ring <= kGuardRings; ++ring)
        canvas.Circle(kHub, ring * 0.077).Stroke(coat::kAluminium.color, 0.008);
}

void AddFan(TrailerShop& shop) {
    shop.Paint(sheet::kRear, {1, 1}, kGreen.color, PaintFan);
    shop.Wearing(sheet::kRear, finish::kEnamel, [&] {
        // A square plate, like the canvas, so the fan stays round. Its green ground blends into
        // the housing, and it stands 0.008 behind the rear wall to keep the surfaces apart.
        shop.mesh.Plate(kCenter - kForward * (kSize.z / 2 + 0.008), {1.8, 1.8}, Face::kBack);
    });
}

// Models one of two; the caller mirrors it. The bottom of the cylinder lies at 3.64, a little
// below the housing's top at 3.7, so it looks seated. The tail pipe starts at the outlet and bends
// upwards.
void AddSilencer(MeshBuilder& mesh) {
    constexpr Vec3 kInlet{0.5, 3.9, -3}, kOutlet{0.5, 3.9, -5.4};
    Use(mesh, coat::kAluminium).Cylinder(kInlet, kOutlet, 0.26, 12);
    mesh.Tube(RoundedPath({kOutlet, {0.5, 3.9, -6}, {0.5, 4.25, -6.2}}, 0.2), 0.1);
}

}  // namespace generator

// A tank engine, which rides with its nose to the back.
namespace locomotive {

constexpr Coat kRed = Enamel(0xb01e1e), kGreen = Enamel(0x1c4a34), kBrass{Color::Hex(0xd8b04c), finish::kChrome};
constexpr double kFootplate = 2.3, kBoilerY = 3.05, kCrankY = 1.72, kCylinderY = 1.95;
// Positions along the trailer, where a smaller z is further back. The nose therefore has the
// lowest value, and the smokebox runs from -10.2 to -9.
constexpr double kNose = -10.2, kSmokeboxEnd = kNose + 1.2, kCabFront = -3.9, kCabBack = -1.7, kBunkerZ = -1;
constexpr double kCabMiddle = (kCabFront + kCabBack) / 2;

void AddFrames(MeshBuilder& mesh) {
    for (const double z : {-4.2, -5.5, -6.8, -8.1}) AddWheelPair(mesh, z, 0.52, coat::kFrame, kRed);
    // The frame ends at x = 0.8 and the wheels begin at 0.85, so the two do not cut into each
    // other.
    Use(mesh, coat::kFrame).BoxBetween({-0.8, 1.7, kNose}, {0.8, kFootplate, -0.4});
    Use(mesh, kRed).BoxBetween({-1.22, kFootplate, kNose - 0.3}, {1.22, kFootplate + 0.1, -0.2});
}

void AddBuffers(MeshBuilder& mesh) {
    constexpr Vec3 kBuffer{0.85, 2.1, kNose - 0.3};
    Use(mesh, kRed).BoxBetween({-1.2, 1.9, kNose - 0.32}, {1.2, kFootplate, kNose - 0.2});
    // The cone widens from 0.08 to 0.18 away from the beam, which forms stem and head in one
    // piece.
    Use(mesh, coat::kGlossBlack).Mirrored([&] { mesh.Cone(kBuffer, kBuffer - kForward * 0.45, 0.08, 0.18, 10); });
}

// One side, to be mirrored by the caller. The long rod reaches 0.1 past the first and last axle.
// The second starts at the third axle and ends inside the cylinder, so its end needs no finish.
void AddRodsAndCylinder(MeshBuilder& mesh) {
    Use(mesh, coat::kAluminium).Beam({1.27, kCrankY, -4.1}, {1.27, kCrankY, -8.2}, {0.04, 0.1});
    mesh.Beam({1.28, kCrankY, -6.8}, {1.2, kCylinderY, -9}, {0.04, 0.08});
    Use(mesh, coat::kGlossBlack).Cylinder({0.95, kCylinderY, -8.9}, {0.95, kCylinderY, -9.8}, 0.3, 10);
}

void AddBoiler(MeshBuilder& mesh) {
    constexpr double kRadius = 0.7, kBandWidth = 0.07;
    constexpr Vec3 kSideTank{0.92, 2.85, -5.6}, kDome{0, 3.75, -6.6};
    Use(mesh, kGreen).Cylinder({0, kBoilerY, kCabFront}, {0, kBoilerY, kSmokeboxEnd}, kRadius, 16);
    mesh.Mirrored([&] { mesh.BevelledBox(kSideTank, {0.5, 0.9, 3.4}, 0.06); });
    // Centred on the top of the boiler, 3.05 + 0.7 = 3.75, so the lower half is hidden and the
    // upper half forms the dome.
    Use(mesh, kBrass).Ellipsoid(kDome, {0.3, 0.42, 0.3});
    // The bands stand 0.015 proud of the boiler and go without caps, which would lie inside it.
    // They take the brass set for the dome, so keep them after it.
    for (const double z : {-5.0, -7.5, -8.9})
        mesh.Cylinder({0, kBoilerY, z}, {0, kBoilerY, z - kBandWidth}, kRadius + 0.015, 16, kNoCaps);
}

void AddSmokebox(MeshBuilder& mesh) {
    constexpr Vec3 kDoor{0, kBoilerY, kNose}, kChimney{0, 3.6, kNose + 0.6};
    // Slightly wider than the boiler, 0.73 against 0.7, which covers the joint. The chimney starts
    // at 3.6, below the top of the curve at 3.78, so no gap shows at its foot.
    Use(mesh, coat::kGlossBlack).Cylinder({0, kBoilerY, kSmokeboxEnd}, kDoor, 0.73, 16);
    mesh.Ellipsoid(kDoor, {0.6, 0.6, 0.18}).Cone(kChimney, kChimney + kUp * 0.7, 0.17, 0.25, 10);
    Use(mesh, kBrass).Sphere(kDoor - kForward * 0.18, 0.09, 8);
}

void AddCab(MeshBuilder& mesh) {
    constexpr Vec3 kPorthole{0.8, 3.6, kCabFront};
    // Half of the roof from the ridge to the eaves, completed by Symmetric. The eaves at 3.88 lie
    // below the cab's top at 3.925, so walls and roof overlap.
    const Outline roof = Symmetric({{0, 4.15}, {0.7, 4.08}, {1.22, 3.88}});
    Use(mesh, kGreen).BevelledBox({0, 3.15, kCabMiddle}, {2.3, 1.55, kCabBack - kCabFront}, 0.05);
    Use(mesh, coat::kGlossBlack).Extrude(roof, Axis::kZ, kCabFront - 0.15, kCabBack + 0.25);
    Use(mesh, kWindow).Mirrored([&] {
        // Centred on the wall at x = 1.15, so half of the pane's thickness stands out. The
        // porthole likewise projects 0.02 from the cab's front, towards the nose.
        mesh.Box({1.15, 3.45, kCabMiddle}, {0.03, 0.55, 1.3})
            .Cylinder(kPorthole, kPorthole - kForward * 0.02, 0.18, 10);
    });
}

void AddCoalBunker(MeshBuilder& mesh) {
    Use(mesh, kGreen).BevelledBox({0, 2.85, kBunkerZ}, {2.2, 0.95, 1.4}, 0.05);
    // The bunker's top is at 3.325, so the lower part of the ellipsoid is buried and a heap about
    // 0.28 high shows.
    Use(mesh, coat::kGlossBlack).Ellipsoid({0, 3.3, kBunkerZ}, {0.95, 0.3, 0.55}, 8);
}

}  // namespace locomotive

namespace bus {

constexpr Vec3 kCenter{0, 2.88, -5.35}, kSize{2.42, 2.55, 11.2};
// Has to agree with kArchFromEnd in PaintSide. The flat side is 10.88 long, so the painted arches
// lie 5.44 - 2.4 = 3.04 from the middle. Changing the length or the bevel of the body moves the
// arches away from the wheels.
constexpr double kHalfWheelbase = 3.04;

void PaintSide(Canvas& canvas, const Vec2& size) {
    constexpr Vec2 kPane{1.26, 1};
    constexpr double kPanePitch = 1.345, kArchFromEnd = 2.4;
    canvas.Rect({0, -1}, {size.x, 1.16}).Rect({0, 1.3}, {size.x, 0.12}).Fill(kWhite);
    // Places eight panes, the last from 9.515 to 10.775. That leaves about 0.1 at the far end, the
    // same as at the start.
    for (double x = 0.1; x < size.x - 1; x += kPanePitch) canvas.RoundedRect({x, 0.22}, kPane, 0.07);
    canvas.Fill(Ink::Linear({0, 0.2}, {0, 1.2}, Color::Hex(0x3a5264), kWindow.color));
    canvas.Text("CITYLINK", {size.x / 2, 1.8}, {.size = 0.5, .font = Font::kBlackItalic}).Fill(kWhite);
    for (const double x : {kArchFromEnd, size.x - kArchFromEnd})
        canvas.Circle({x, size.y + 0.1}, 0.58).Fill(coat::kHollow.color);
}

// A screen, a bumper and two lamps.
void AddEnd(MeshBuilder& mesh, double z, const Coat& lens) {
    // The parts are centred on the end wall, so half of their depth projects. That works in both
    // directions and lets one function serve front and rear.
    Use(mesh, kWindow).BevelledBox({0, 3.3, z}, {2.05, 1.05, 0.04}, 0.015);
    Use(mesh, coat::kPlastic).BevelledBox({0, 1.85, z}, {2.3, 0.26, 0.14}, 0.04);
    Use(mesh, lens).Mirrored([&] { mesh.Box({0.85, 2.25, z}, {0.3, 0.2, 0.04}); });
}

void AddRoof(MeshBuilder& mesh) {
    constexpr Vec3 kAirConditioner{0, 4.25, -4};
    // The panel's underside at 4.14 lies just below the body's top at 4.155, so it does not float.
    Use(mesh, Enamel(0xeceeee)).BevelledBox({0, 4.17, kCenter.z}, {2.05, 0.06, kSize.z - 0.4}, 0.02);
    mesh.BevelledBox(kAirConditioner, {1.5, 0.2, 2.2}, 0.07);
}

}  // namespace bus
}  // namespace

void BuildExcavatorLoader(TrailerShop& shop) {
    using namespace excavator;
    MeshBuilder& mesh = shop.mesh;
    BuildLoader(shop, Color::Hex(0xa82420));
    // Just the tracks are mirrored here: cab and digging arm differ from side to side, and the
    // chains do their own mirroring.
    mesh.Mirrored([&] { AddCrawlerTrack(mesh, kSlewZ); });
    AddTurntable(mesh);
    AddEngineHouse(shop);
    AddCab(mesh);
    AddDiggingArm(mesh);
    AddChains(mesh, {0.6, 1.9, kSlewZ + 1.8}, kSlewZ + 3.2);
    AddChains(mesh, {0.6, 1.9, kSlewZ - 1.8}, kSlewZ - 3);
}

void BuildGeneratorLoader(TrailerShop& shop) {
    using namespace generator;
    MeshBuilder& mesh = shop.mesh;
    BuildLoader(shop, Color::Hex(0x30343a));
    Use(mesh, coat::kFrame).BevelledBox({0, kDeckTop + 0.13, kCenter.z}, {2.36, 0.26, kSize.z + 0.3}, 0.03);
    AddHousing(shop, kGreen, kCenter, kSize, 0.09, PaintSide);
    AddFan(shop);
    mesh.Mirrored([&] { AddSilencer(mesh); });
    // The eyes sit at the ends of the housing, z = -1.5 and -9.9, and the chains run outwards from
    // there to hold the load both ways.
    AddChains(mesh, {1.1, 2.9, kCenter.z + kSize.z / 2}, -0.1);
    AddChains(mesh, {1.1, 2.9, kCenter.z - kSize.z / 2}, -11.1);
}

void BuildLocomotiveLoader(TrailerShop& shop) {
    using namespace locomotive;
    MeshBuilder& mesh = shop.mesh;
    BuildLoader(shop, Color::Hex(0x1f4f94));
    AddFrames(mesh);
    AddBuffers(mesh);
    mesh.Mirrored([&] { AddRodsAndCylinder(mesh); });
    AddBoiler(mesh);
    AddSmokebox(mesh);
    AddCab(mesh);
    AddCoalBunker(mesh);
    AddChains(mesh, {1, kFootplate, kBunkerZ}, 0.3);
}

void BuildBusLoader(TrailerShop& shop) {
    using namespace bus;
    MeshBuilder& mesh = shop.mesh;
    BuildLoader(shop, Color::Hex(0xd9a012));
    AddHousing(shop, Enamel(0x1d8fc4), kCenter, kSize, 0.16, PaintSide);
    // Axles at -2.31 and -8.39, under the arches painted on the body.
    for (const double z : {-kHalfWheelbase, kHalfWheelbase})
        AddWheelPair(mesh, kCenter.z + z, 0.46, coat::kRubber, coat::kAluminium);
    // The lower z is the rear, so it gets the red lamps.
    AddEnd(mesh, kCenter.z - kSize.z / 2, coat::kRedLens);
    AddEnd(mesh, kCenter.z + kSize.z / 2, coat::kClearLens);
    AddRoof(mesh);
}

}  // namespace fw
