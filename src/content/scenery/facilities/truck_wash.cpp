/*
 * Builds a truck wash from a still bay and a separate gantry object that carries three brushes and
 * three water jets. BuildTruckWash creates these parts, then hands them to a CarWash component
 * together with the two ends of the gantry's path. Nothing here moves, spins or sprays by itself.
 * The gantry's measures are shared, so its legs stand over the strips painted in the bay.
 */
#include "content/scenery/facilities/facilities.h"
#include "content/scenery/facilities/fittings.h"
#include "content/scenery/markers.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "game/world/car_wash.h"

namespace fw {
namespace {

constexpr double kGantryHalfWidth = 3.4, kGantryHeight = 5.4;
constexpr double kGantryReach = 3;  // either way from the middle
constexpr double kBrushRadius = 0.6, kBrushLength = 3.8;

// Open at the sides and above, where the camera hangs, so that the wash can be watched.
void AddWashBay(Model& model) {
    constexpr Vec2 kEave{1.2, 20};
    // The body is drawn twice, half a turn apart, so the positions on +x serve both sides. The low
    // wall's inner face is at 4.9 - 0.15 = 4.75, just clear of the lane.
    model.Around(kUp, 2, [&] {
        AddCanopy(model, {kLaneHalfWidth + kEave.x / 2, kHeadroom, 0}, kEave, palette::kWashCyan);
        for (const double z : {-9, 0, 9}) AddPillar(model, {kLaneHalfWidth + 0.4, 0, z}, kHeadroom);
        AddSlab(Textured(model, Tile::kConcrete, palette::kOffWhite), kRight * (kLaneHalfWidth + 0.4), {0.3, 1.1, 18});
        AddSlab(Plain(model, palette::kWarningYellow), kRight * kGantryHalfWidth, {0.2, 0.08, 14});
    });
    AddTotem(model, Board::kWash, {9, 0, -20});
    const auto placed = model.At(Vec3{11, 0, 0}, kFacingLane);
    AddHall(model, {12, 4.2, 6}, palette::kOffWhite, palette::kWashCyan);
    AddGlazing(model, {0, 0.1, -3}, {6, 2.8});
    AddNameBoard(model, Board::kWash, {0, 4.4, -3}, 8);
}

void AddWashGantry(Model& model) {
    // The beam spans y = 5.1 to 5.7 and swallows the tops of the legs, which end at 5.4. The legs
    // take the surface set here, so this call has to come first.
    Plain(model, palette::kWashCyan).BevelledBox(kUp * kGantryHeight, {2 * kGantryHalfWidth + 0.5, 0.6, 1.4}, 0.1);
    model.Mirrored([&] {
        model.BevelledBox({kGantryHalfWidth, kGantryHeight / 2, 0}, {0.4, kGantryHeight, 1.2}, 0.1);
    });
}

// Along y, about its middle. Its stripes show that it spins.
void AddBrush(Model& model) {
    constexpr int kFins = 10;
    // The count runs on from one fin to the next to switch colours. kFins has to stay even, or the
    // first and last fins, which are neighbours, would match.
    int fin = 0;
    model.Around(kUp, kFins, [&] {
        Textured(model, Tile::kHedge, fin++ % 2 ? Color::Hex(0x3c8cff) : Color::Hex(0xffe060));
        model.Extrude({{-0.16, 0.2}, {0, kBrushRadius}, {0.16, 0.2}}, Axis::kY, -kBrushLength / 2, kBrushLength / 2);
    });
}

Object& AddBrushObject(Object& gantry, const char* name, const Vec3& at, const Quat& lying = kNoRotation) {
    // The tilt goes on the child and the returned axle keeps the gantry's axes, so turning the
    // axle does not overwrite how the brush lies.
    Object& axle = gantry.AddChild(name, at);
    AttachModel(axle.AddChild("bristles", {}, lying), "brush", AddBrush, kPropSight);
    return axle;
}

ParticleSystem& AddSpray(Object& gantry, const Vec3& nozzle) {
    const Vec3 target = kUp * 2;
    // Each jet is aimed at a point 2 above the gantry's base, in the gantry's own space, so the
    // jets still cross there when it moves. At 45 a second and a life of at most 0.9, about 41
    // drops are alive at once, within the cap of 50.
    return gantry.AddChild("water", nozzle, LookRotation(target - nozzle))
        .Add<ParticleSystem>(ParticleStyle{.rate = 45,
                                           .most = 50,
                                           .plays_at_start = false,
                                           .box = {0.3, 1.5, 0},
                                           .spread = 22,
                                           .speed = {3, 5},
                                           .life = {0.5, 0.9},
                                           .size = {0.3, 0.6},
                                           .growth = 3,
                                           .acceleration = -kUp * 4,
                                           .color = Color::Hex(0xe0f0ff).WithAlpha(0.45)});
}

}  // namespace

void BuildTruckWash(Object& root) {
    AttachModel(root, "wash", AddWashBay);
    AddPoint(root, PointKind::kWash);
    Object& gantry = root.AddChild("baza", -kForward * kGantryReach);
    AttachModel(gantry, "wash gantry", AddWashGantry, kPropSight);
    CarWash& wash = root.Add<CarWash>();
    wash.baza = gantry;
    // Both ends are children of the root and not of the gantry, or they would travel along with
    // it. The start has the same offset as the gantry, so the gantry begins exactly there.
    wash.start_point = root.AddChild("start_point", -kForward * kGantryReach);
    wash.end_point = root.AddChild("end_point", kForward * kGantryReach);
    wash.perie_l = AddBrushObject(gantry, "perie_l", {-2, 2.3, 0});
    wash.perie_r = AddBrushObject(gantry, "perie_r", {2, 2.3, 0});
    // A quarter turn about z lays the brush, modelled along y, across the lane.
    wash.perie_top = AddBrushObject(gantry, "perie_top", kUp * 4.6, Euler(0, 0, 90));
    wash.water_particles = {AddSpray(gantry, {-3, 3, 0.6}), AddSpray(gantry, {3, 3, 0.6}),
                            AddSpray(gantry, {0, 5, 0.8})};
}

}  // namespace fw
