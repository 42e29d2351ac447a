/*
 * Builds what lies under a trailer's body, along with the deck, headboard and straps that open
 * trailers share. BuildUndercarriage adds the right half inside Mirrored, which supplies the left,
 * and then the parts that cross the middle. It reads a layout whose frame may run on beyond the
 * body, and there it lowers the beams and adds a plate for the next trailer. The landing gear is
 * built separately but uses the same leg position, so that its legs meet the housings.
 */
#include "content/vehicles/chassis.h"
#include "content/vehicles/trailers/trailer_shop.h"

namespace fw {
namespace {

constexpr double kRailBottom = 0.82;
constexpr double kNeckEnd = -2.3;  // the tractor's tail swings ahead of this
constexpr double kLegZ = -2.9, kLegX = 0.62;
constexpr double kLampHeight = 0.9;
constexpr Coat kStrap{Color::Hex(0xe8741a), finish::kCloth};

void AddMainBeam(MeshBuilder& mesh, const TrailerLayout& layout) {
    // Behind a lead trailer's body the beams drop, to carry the next trailer's neck.
    const double tail_top = layout.back < layout.body_back ? kHitchHeight - 0.12 : kDeckBottom + 0.06;
    // The offsets of 0.06, 0.05 and 0.04 keep these points distinct and in order when the body and
    // the frame end at the same place. Ahead of kNeckEnd the underside rises to hitch height,
    // which makes the neck shallow.
    const Outline side{{layout.front - 0.3, kDeckBottom + 0.06}, {layout.body_back + 0.06, kDeckBottom + 0.06},
                       {layout.body_back + 0.05, tail_top},      {layout.back + 0.04, tail_top},
                       {layout.back + 0.04, kRailBottom},        {kNeckEnd - 0.7, kRailBottom},
                       {kNeckEnd, kHitchHeight + 0.01},          {layout.front - 0.3, kHitchHeight + 0.01}};
    mesh.Extrude(side, Axis::kX, kRailOffset - 0.07, kRailOffset + 0.07);
    // Each box reaches only from the middle to the rail, and the mirror completes the cross
    // member. A single trailer gets six, from -3.3 to -11.3.
    for (double z = kNeckEnd - 1; z > layout.back; z -= 1.6)
        mesh.Box({kRailOffset / 2, 0.98, z}, {kRailOffset, 0.16, 0.1});
}

void AddSideGuard(MeshBuilder& mesh, double front, double back) {
    const double x = kTrailerHalfWidth - 0.04;
    for (const double y : {0.55, 0.85})
        Use(mesh, coat::kAluminium).BoxBetween({x, y - 0.05, back}, {x + 0.03, y + 0.05, front});
    Use(mesh, coat::kFrame);
    for (const double z : {front - 0.25, back + 0.25}) {
        mesh.BoxBetween({x - 0.05, 0.5, z - 0.03}, {x, kDeckBottom, z + 0.03});
        mesh.BoxBetween({kRailOffset, 1.02, z - 0.03}, {x, 1.08, z + 0.03});
    }
    // Fills the space between the rail and the guard, half way along it.
    Use(mesh, coat::kPlastic).BevelledBox({0.85, 0.76, (front + back) / 2}, {0.55, 0.5, 1.1}, 0.04);
}

void AddSideMarkers(MeshBuilder& mesh, const TrailerLayout& layout) {
    Use(mesh, {Color::Hex(0xff9a1e), finish::kLamp});
    // Stops at the body's end, so a lead's bare tail has none. The markers stand 1 cm out from the
    // trailer's side.
    for (double z = kNeckEnd - 0.3; z > layout.body_back; z -= 2.1)
        mesh.Box({kTrailerHalfWidth - 0.01, kDeckBottom - 0.03, z}, {0.04, 0.05, 0.12});
}

void AddRearEnd(TrailerShop& shop, const Coat& frame) {
    constexpr Vec2 kBar{2.36, 0.24};
    shop.Paint(sheet::kBumper, kBar, Color::Hex(0x26282c), [&](Canvas& canvas) {
        // The second panel starts at 1.61, so both end flush with the bar and leave the middle
        // free for the number plate.
        for (const double x : {0.0, kBar.x - 0.75})
            PaintChevrons(canvas, {x, 0.03}, {0.75, 0.18}, Color::Hex(0xf2c318), Color::Hex(0xd8261c));
        canvas.RoundedRect({0.88, 0.045}, {0.6, 0.15}, 0.015).Fill(Color::Hex(0xf0f0ea));
        canvas.Rect({0.88, 0.045}, {0.06, 0.15}).Fill(Color::Hex(0x1c46a8));
        // Centred on the white part of the plate, from 0.94 to 1.48, rather than on the whole
        // plate.
        canvas.Text("FW 2105", {1.21, 0.12}, {.size = 0.125}).Fill(Color::Hex(0x16171a));
    });
    MeshBuilder& mesh = shop.mesh;
    const double back = shop.layout.back;
    Use(mesh, frame).BoxBetween({-1.24, kLampHeight - 0.13, back + 0.06}, {1.24, kLampHeight + 0.14, back + 0.16});
    mesh.Mirrored([&] {
        mesh.Beam({kRailOffset, kRailBottom, back + 0.45}, {kRailOffset, 0.55, back + 0.1}, {0.1, 0.1});
    });
    mesh.BevelledBox({0, 0.54, back + 0.07}, {kBar.x + 0.06, kBar.y + 0.04, 0.12}, 0.02);
    // The painted face lies 1 cm behind the bar's box; flush with it, the two surfaces would
    // flicker.
    shop.Wearing(sheet::kBumper, finish::kEnamel, [&] { mesh.Plate({0, 0.54, back}, kBar, Face::kBack); });
}

}  // namespace

TailLamp BuildUndercarriage(TrailerShop& shop, const Color& frame_color) {
    MeshBuilder& mesh = shop.mesh;
    const TrailerLayout& layout = shop.layout;
    const Coat frame{frame_color, finish::kEnamel};
    // The layout needs at least one axle, listed from front to back, because the mudguard spans
    // from the first to the last.
    const double first_axle = layout.axles_z.front(), last_axle = layout.axles_z.back();
    TailLamp lamp;
    mesh.Mirrored([&] {
        AddMainBeam(Use(mesh, frame), layout);
        // Takes the frame's coat left by AddMainBeam, so it has to stay ahead of the calls that
        // change the coat.
        mesh.BoxBetween({kLegX - 0.08, 0.62, kLegZ - 0.08}, {kLegX + 0.08, kDeckBottom, kLegZ + 0.08});
        for (const double z : layout.axles_z) AddAxle(mesh, z, kRailBottom);
        AddMudguard(Use(mesh, coat::kPlastic), first_axle, last_axle);
        AddMudflap(mesh, last_axle);
        AddSideGuard(mesh, kLegZ - 0.3, first_axle + 0.75);
        AddSideMarkers(mesh, layout);
        lamp = AddTailLamp(mesh, mesh, {0.92, kLampHeight, layout.back});
    });
    AddRearEnd(shop, frame);
    // Lies on the dropped beams with its top 5 mm below hitch height. In the double set it spans
    // -8.575 to -9.525, so the next trailer's pin at -9 lands on it.
    if (layout.back < layout.body_back)
        Use(mesh, coat::kSteel).BevelledBox({0, kHitchHeight - 0.06, last_axle}, {0.95, 0.11, 0.95}, 0.04);
    return lamp;
}

MeshData BuildLandingGear() {
    MeshBuilder mesh;
    // This builder is not the shop's, so it has to choose the blank part of the texture for
    // itself.
    Use(mesh, coat::kSteel).Uv(sheet::kBlank).Mirrored([&] {
        // Narrower than the housing and 0.13 m up inside it, so the leg seems to slide. The foot
        // below stands exactly on the road.
        mesh.BoxBetween({kLegX - 0.055, 0.04, kLegZ - 0.055}, {kLegX + 0.055, 0.75, kLegZ + 0.055});
        mesh.BevelledBox({kLegX, 0.025, kLegZ}, {0.26, 0.05, 0.32}, 0.015);
    });
    return mesh.Take();
}

void BuildFlatDeck(TrailerShop& shop, const Color& frame) {
    constexpr int kPlanks = 10;
    // Leaves 0.07 m of frame showing along each side. Planks are 0.24 m apart and 0.225 wide, so
    // the frame also shows between them.
    constexpr double kPlankWidth = 2 * (kTrailerHalfWidth - 0.07) / kPlanks;
    MeshBuilder& mesh = shop.mesh;
    const TrailerLayout& layout = shop.layout;
    mesh.Surface(frame, finish::kEnamel)
        .BevelledBox({0, (kDeckBottom + kDeckTop) / 2, layout.BodyMiddle()},
                     {2 * kTrailerHalfWidth, kDeckTop - kDeckBottom, layout.BodyLength()}, 0.02);
    for (int plank = 0; plank < kPlanks; ++plank) {
        // Multiplying by 3 before the remainder mixes the shades: 0.85, 1.0, 0.9, 1.05, 0.95, then
        // the same again. The planks lie 12 mm above the deck so that the surfaces do not flicker.
        mesh.Surface(Color::Hex(0x8a7256).Shaded(0.85 + 0.05 * (plank * 3 % 5)), finish::kMatte)
            .Plate({(plank - (kPlanks - 1) / 2.0) * kPlankWidth, kDeckTop + 0.012, layout.BodyMiddle()},
                   {kPlankWidth - 0.015, layout.BodyLength() - 0.14}, Face::kTop);
    }
}

void AddHeadboard(TrailerShop& shop, const Color& frame, double top) {
    MeshBuilder& mesh = shop.mesh;
    const double z = shop.layout.front - 0.08;
    Use(mesh, coat::kAluminium).BoxBetween({-1.2, kDeckTop, z - 0.02}, {1.2, top, z + 0.02});
    mesh.Surface(frame, finish::kEnamel).BevelledBox({0, top, z}, {2.5, 0.1, 0.14}, 0.02);
    for (const double x : {-1.2, -0.4, 0.4, 1.2})
        mesh.BoxBetween({x - 0.05, kDeckTop, z - 0.06}, {x + 0.05, top, z + 0.06});
}

void AddStrap(MeshBuilder& mesh, const Outline& right_half, double z) {
    constexpr double kHalfWidth = 0.035, kClearance = 0.015;
    // Starts low on the deck's side and climbs just past its top before following the load.
    Outline path{{kTrailerHalfWidth + kClearance, kDeckBottom + 0.04},
                 {kTrailerHalfWidth + kClearance, kDeckTop + 0.02}};
    for (const Vec2& point : right_half) path.push_back(point + kClearance);
    // Runs level from the outline's last point to the middle, where the mirrored half meets it.
    // With an empty outline the strap lies flat across the deck.
    path.emplace_back(0, path.back().y);
    Use(mesh, kStrap).Mirrored([&] {
        mesh.Loft({RingAtZ(path, z + kHalfWidth), RingAtZ(path, z - kHalfWidth)}, kOpenSheet);
    });
}

}  // namespace fw
