// Where the authorities weigh, check, charge and photograph.
#include "content/characters/figure.h"
#include "content/characters/stances.h"
#include "content/scenery/facilities/facilities.h"
#include "content/scenery/facilities/fittings.h"
#include "content/scenery/markers.h"
#include "content/scenery/parked_car.h"
#include "content/scenery/street_furniture.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/halo.h"
#include "engine/scene/art.h"
#include "game/world/point.h"
#include "game/world/police.h"
#include "game/world/radar.h"

namespace fw {
namespace {

// Across the motorway beside a lay-by, in x.
constexpr double kNearRoadEdge = -9.5, kNearRoadEnd = -20, kFarRoadEdge = -21.5, kFarRoadEnd = -33;
constexpr double kSpeedCameraReach = 11;
constexpr Color kAmber = Color::Hex(0xffa820);
constexpr Color kSirenBlue = Color::Hex(0x2864ff);
// Shared by the model and by AddSiren(), so that the flashes stay on the cars when these are
// moved.
constexpr Vec3 kPatrolCarFeet[] = {{6.5, 0, 7}, {7, 0, -9}};
// The middle of the bar, which is 0.14 high, so its underside is 0.01 above the car's roof.
constexpr double kLightBarY = kParkedCarSize.y + 0.08;

// Puts a zone 5 high and 2 thick across the road between two values of x, given in either order.
// From -9.5 to -20 it is 10.5 wide around x = -14.75. The tag also names the child object.
Object& AddZoneAcross(Object& parent, const char* tag, double from_x, double to_x, double z = 0) {
    return MakeZone(parent.AddChild(tag, {(from_x + to_x) / 2, 0, z}), tag, {std::abs(to_x - from_x), 5, 2});
}

void AddWeighbridge(Model& model) {
    constexpr Vec2 kDeck{4, 20};
    // Lifted a little, as are the stripes beside it, so that the deck doesn't flicker against the
    // ground.
    Textured(model, Tile::kConcrete, palette::kSlate).Plate(kUp * 0.04, kDeck, Face::kTop);
    model.Mirrored([&] {
        const double inner = kDeck.x / 2, outer = inner + 0.5, end = kDeck.y / 2;
        AddTiledQuad(Textured(model, Tile::kStripes), {inner, 0.04, -end}, {inner, 0.04, end}, {outer, 0.04, end},
                     {outer, 0.04, -end}, {1, 1.5});
        // The gantry's posts and the flashers use the same distance from the lane, so all of them
        // line up on the islands.
        AddIsland(model, kRight * (kLaneHalfWidth + 0.6), {1.1, 16});
    });
    AddGantry(model, Board::kWeighbridge, -9.5);
    AddBooth(model, {9, 0, 3}, {4, 8}, palette::kWarningYellow);
    AddFloodlight(model, {6.5, 0, -2});
    AddCarRow(model, {10, 0, 12}, 1);
}

void AddTrafficCone(Model& model, const Vec3& foot) {
    AddSpire(Luminous(model, Tile::kPlain, Color::Hex(0xf85c14), 0.3), foot, 0.22, 0.85, 6);
    // The white band is slightly wider than the cone beneath it: at 0.35 the cone has narrowed to
    // about 0.13, the band is 0.14.
    Luminous(model, Tile::kPlain, kWhite, 0.6).Cone(foot + kUp * 0.35, foot + kUp * 0.55, 0.14, 0.09, 6, kNoCaps);
}

void AddPatrolCar(Model& model, const Vec3& foot) {
    // Holds for the rest of the method, so car, light bar, signs and collision box all count from
    // the car's foot.
    const auto placed = model.At(foot);
    AddParkedCar(model, "estate", palette::kOffWhite);
    Luminous(model, Tile::kPlain, kSirenBlue).Box({0, kLightBarY, -0.2}, {1.2, 0.14, 0.3});
    for (const Face side : {Face::kLeft, Face::kRight})
        Textured(model, Board::kPolice)
            .Plate({(side == Face::kLeft ? -1 : 1) * (kParkedCarSize.x / 2 + 0.03), 0.6, 0}, {1.8, 0.34}, side);
    model.Solid({}, kParkedCarSize);
}

// In a yellow vest, holding up a stop paddle towards -z.
void AddOfficer(Model& model, const Vec3& foot) {
    // The half turn makes the figure's forward side look towards -z. The paddle is built in the
    // same frame and turns with it.
    const auto placed = model.At(foot, 180);
    const Stance halting = Halting();
    const std::size_t first = model.VertexCount();
    AppendStillFigure(model, "officer", halting);
    // Gives the whole figure a single uv in the middle of the plain tile, so only its vertex
    // colours show. Starting at `first` spares what the model held before.
    model.Edit(first, [plain = UvOf(Tile::kPlain).At({0.5, 0.5})](Vertex& vertex) { vertex.uv = plain; });
    // The paddle hangs on the wrist of the stance, so it follows the hand if the stance changes.
    const Vec3 wrist = halting.hands[kRightSide].at, paddle = wrist + Vec3{0, 0.36, 0.05};
    Plain(model, palette::kOffWhite).Cylinder(wrist, paddle, 0.015, 4).Cylinder(paddle, paddle + kForward * 0.02, 0.15);
    // Smaller than the white disc and 0.005 in front of it, which leaves a white rim of 0.04.
    Luminous(model, Tile::kPlain, palette::kSignRed).Disc(paddle + kForward * 0.025, kForward, 0.11);
}

void AddPoliceCheck(Model& model) {
    for (const Vec3& foot : kPatrolCarFeet) AddPatrolCar(model, foot);
    model.Mirrored([&] {
        // Ten cones on each side of the lane, from z = -15 to 12.
        for (double z = -15; z <= 12; z += 3) AddTrafficCone(model, {3.6, 0, z});
    });
    AddOfficer(model, {kLaneHalfWidth + 0.2, 0, 2});
    AddOfficer(model, {kLaneHalfWidth + 0.6, 0, -13});
    for (const double x : {5.2, 8.8}) AddPillar(model, {x, 0, -17.8}, 2.4, palette::kGalvanised);
    AddNameBoard(model, Board::kPolice, {7, 2.4, -18}, 4.6);
    AddFloodlight(model, {6.5, 0, -1});
}

// One object holds a flash for each patrol car, so a single reference reaches the same half of
// both light bars. `x` picks the half.
Object& AddSiren(Object& parent, const char* name, double x) {
    Object& siren = parent.AddChild(name);
    for (const Vec3& foot : kPatrolCarFeet)
        siren.AddChild("flash", foot + Vec3{x, kLightBarY + 0.1, -0.2}).Add<Halo>(kSirenBlue, 3);
    return siren;
}

void AddTollLane(Model& model) {
    constexpr Vec2 kRoof{6.4, 14};
    // One island only, under the left edge of the roof at x = -3.2. The right side stays open.
    constexpr double kIslandX = -kRoof.x / 2;
    AddIsland(model, kRight * kIslandX, {1.4, 16});
    AddBooth(model, {kIslandX, 0.2, 1}, {1.2, 3}, palette::kSignBlue);
    for (const double z : {-5, 5}) AddPillar(model, {kIslandX, 0, z}, kHeadroom);
    AddCanopy(model, kUp * kHeadroom, kRoof, palette::kOffWhite);
    AddNameBoard(model, Board::kToll, {0, kHeadroom + 0.65, -kRoof.y / 2}, 4.8);
    // A green triangle pointing down, from 0.1 to 0.5 below the canopy's underside.
    Luminous(model, Tile::kPlain, Color::Hex(0x30e070))
        .Polygon(RingAtZ({{-0.4, kHeadroom - 0.1}, {0.4, kHeadroom - 0.1}, {0, kHeadroom - 0.5}}, -kRoof.y / 2),
                 -kForward);
}

void AddSpeedCamera(Model& model) {
    const auto placed = model.At(kRight * 1.6);
    // The post starts 1 below the ground, so no gap shows where the ground dips.
    Plain(model, palette::kGalvanised).Cylinder(-kUp, kUp * 3, 0.1, 6, kNoCaps);
    Luminous(model, Tile::kPlain, palette::kWarningYellow, 0.3).BevelledBox(kUp * 3.4, {0.9, 1.1, 0.8}, 0.06);
    // The housing's front is at z = -0.4; lens and plate sit 0.01 before it.
    Plain(model, palette::kCharcoal).Disc({-0.12, 3.6, -0.41}, -kForward, 0.2);
    Luminous(model, Tile::kPlain, palette::kSignRed).Plate({0.1, 3.13, -0.41}, {0.45, 0.22}, Face::kBack);
}

}  // namespace

void BuildWeighbridge(Object& root) {
    AttachModel(root, "weighbridge", AddWeighbridge);
    AddPoint(root, PointKind::kWeight);
    AddZoneAcross(root, "cantar_passed", kNearRoadEdge, kNearRoadEnd);
    for (const double side : {-1, 1})
        AddFlasher(root, {side * (kLaneHalfWidth + 0.6), kHeadroom + 1.6, -9.8}, kAmber, 2);
}

void BuildPoliceCheck(Object& root) {
    // What belongs to the check hangs below this child, zones and sirens included. Police and its
    // sound sit on the root instead, so hiding the child doesn't take them along.
    Object& things = root.AddChild("hide_things");
    AttachModel(things, "police", AddPoliceCheck);
    Police& police = root.Add<Police>();
    police.hide_things = things;
    police.siren_0 = AddSiren(things, "siren_0", -0.45);
    police.siren_1 = AddSiren(things, "siren_1", 0.45);
    root.Add<AudioSource>(The<Art>().Find<AudioClip>("Sounds/police_siren"));
    // The point needs the finished Police component, so it comes after it.
    AddPoint(things, PointKind::kPolice).police = police;
    // Spans both carriageways, from -9.5 to -33. The next one covers the far carriageway alone and
    // lies 30 further on.
    AddZoneAcross(things, "police_trigger", kNearRoadEdge, kFarRoadEnd);
    AddZoneAcross(things, "opposite_police", kFarRoadEdge, kFarRoadEnd, 30);
}

void BuildTollLane(Object& root) {
    AttachModel(root, "toll", AddTollLane);
    AddPoint(root, PointKind::kToll);
    // On top of the island, which is 0.2 high, and near its far end.
    root.AddChild("ref_barrier", {-3.2, 0.2, 6.2});
}

void BuildSpeedCamera(Object& root) {
    AttachModel(root, "speed camera", AddSpeedCamera);
    // From the camera's side of the lane across to x = -11, so the zone's middle is at -5.5.
    AddZoneAcross(root, "radar", -kSpeedCameraReach, 0).Add<Radar>();
}

}  // namespace fw
