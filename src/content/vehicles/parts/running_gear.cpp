/*
 * Adds rails, axles, guards, lamps and lines to meshes that the caller hands in, placed by axle
 * position and height. The mudguard and the mudflap share the guard constants, so that the flap
 * hangs at the rear end of the arch. AddMudguard and AddCoiledLine set no colour and save the pen
 * before they change its crease.
 */
#include "content/vehicles/parts/running_gear.h"

#include "content/vehicles/chassis.h"

namespace fw {
namespace {

constexpr double kGuardRadius = kWheelRadius + 0.1;
constexpr double kGuardInner = 0.56, kGuardOuter = 1.25;

}  // namespace

void AddChassisRail(MeshBuilder& mesh, double front, double back, double bottom, double top) {
    constexpr double kFlange = 0.09, kSheet = 0.02;
    const double outer = kRailOffset, inner = outer - kFlange;
    // A web 0.02 thick at x = 0.42, with two flanges that reach in to x = 0.33.
    const Outline channel{{inner, top},
                          {outer, top},
                          {outer, bottom},
                          {inner, bottom},
                          {inner, bottom + kSheet},
                          {outer - kSheet, bottom + kSheet},
                          {outer - kSheet, top - kSheet},
                          {inner, top - kSheet}};
    Use(mesh, coat::kFrame).Extrude(channel, Axis::kZ, back, front);
}

void AddAxle(MeshBuilder& mesh, double z, double rail_bottom) {
    // The trailing arm drops from the rail, 0.6 ahead of the axle, to this height 0.45 behind it.
    // The air spring stands on its rear end, so `rail_bottom` has to be higher than this.
    const double arm_y = kWheelRadius - 0.1;
    Use(mesh, coat::kFrame.Shaded(0.7))
        .Cylinder({0, kWheelRadius, z}, {0.85, kWheelRadius, z}, 0.08, 6, kNoCaps)
        .Beam({kRailOffset, rail_bottom, z + 0.6}, {kRailOffset, arm_y, z - 0.45}, {0.08, 0.07}, kNoCaps);
    Use(mesh, coat::kRubber)
        .Cylinder({kRailOffset, arm_y, z - 0.42}, {kRailOffset, rail_bottom, z - 0.42}, 0.12, 8, kNoCaps);
}

void AddMudguard(MeshBuilder& mesh, double first, double last) {
    constexpr double kLip = 0.06, kSheet = 0.012;
    std::vector<Ring> rings;
    const auto add_ring = [&](double axle_z, const Vec2& outward) {
        const auto at = [&](double x, double sunk) {
            // `outward` is (cosine, sine) with the cosine along z: 0 degrees points forwards, 90
            // up and 180 backwards. `sunk` moves a point towards the axle.
            const Vec2 offset = outward * (kGuardRadius - sunk);
            return Vec3{x, kWheelRadius + offset.y, axle_z + offset.x};
        };
        // From the inner edge across the top, down over the outer lip and back underneath it,
        // which gives the sheet its thickness.
        rings.push_back({at(kGuardInner, 0), at(kGuardOuter - kLip, 0), at(kGuardOuter - kSheet, kSheet * 1.5),
                         at(kGuardOuter, kLip), at(kGuardOuter - kLip, 2 * kSheet)});
    };
    for (const Vec2& outward : Arc({}, 1, 2, 90, 5)) add_ring(first, outward);
    // With two axles, both arcs have a ring at 90 degrees, and the flat top spans the distance
    // between them. With one axle those rings would coincide, so the second arc starts at 107.
    // `first` has to be the front axle, as its arc covers the forward quarter.
    for (const Vec2& outward : Arc({}, 1, first == last ? 107 : 90, 178, first == last ? 4 : 5))
        add_ring(last, outward);
    const auto pen = mesh.Saved();
    mesh.Crease(50).Loft(rings);
}

void AddMudflap(MeshBuilder& mesh, double z) {
    const double back = z - kGuardRadius;
    Use(mesh, coat::kRubber).BoxBetween({kGuardInner + 0.03, 0.2, back - 0.012}, {kGuardOuter - 0.03, 0.58, back});
    Use(mesh, coat::kAluminium)
        .Plate({(kGuardInner + kGuardOuter) / 2, 0.26, back - 0.016}, {0.56, 0.035}, Face::kBack);
}

// In the plane of the aluminium plate, 4 mm behind the rubber, and half way between the flap's
// edges at 0.2 and 0.58. It has to move with the numbers in AddMudflap.
Vec3 MudflapFace(double z) { return {(kGuardInner + kGuardOuter) / 2, 0.39, z - kGuardRadius - 0.016}; }

TailLamp AddTailLamp(MeshBuilder& housing, MeshBuilder& lenses, const Vec3& center) {
    constexpr double kDepth = 0.1, kLensHeight = 0.12;
    // `center` lies on the rear face of the housing, which reaches forwards from there. The lenses
    // stand out 16 mm behind that face, and the returned points lie another 4 mm back, clear of
    // the glass.
    Use(housing, coat::kPlastic).BevelledBox(center + kForward * (kDepth / 2), {0.56, 0.17, kDepth}, 0.025);
    const auto add_lens = [&](const Coat& lens, double x, double width) {
        const auto pen = lenses.At(center + kRight * x);
        Use(lenses, lens).Extrude(RectangleOutline({width, kLensHeight}), Axis::kZ, -0.016, 0.01, 0.008);
        return center + Vec3{x, 0, -0.02};
    };
    return {.blinker = add_lens(coat::kAmberLens, 0.2, 0.1),
            .stop = add_lens(coat::kRedLens, 0.07, 0.145),
            .position = add_lens(coat::kRedLens.Shaded(0.75), -0.082, 0.145),
            .reverse = add_lens(coat::kClearLens, -0.207, 0.09)};
}

void AddRoundLamp(MeshBuilder& mesh, const Vec3& center, double radius) {
    constexpr int kSides = 12;
    const auto pen = mesh.At(center);
    // The profiles below are in units of the radius.
    mesh.Scale(Vec3{radius}).Crease(50);
    Use(mesh, coat::kGlossBlack).Lathe({{0, -0.9}, {0.8, -0.55}, {1, -0.05}}, kSides, Axis::kZ);
    Use(mesh, coat::kChrome).Lathe({{1, -0.05}, {0.86, 0.08}}, kSides, Axis::kZ);
    // Darker towards the rim, as a reflector looks through its glass.
    const std::size_t lens = mesh.VertexCount();
    // Vertices hold positions that are already placed, so the middle has to be placed too before
    // distances are compared. The profile has points only at 0.86 and 0 of the radius, so half the
    // radius tells rim from middle.
    const Vec3 middle = mesh.Placed({});
    Use(mesh, coat::kClearLens).Lathe({{0.86, 0.05}, {0, 0.2}}, kSides, Axis::kZ).Edit(lens, [&](Vertex& vertex) {
        if (glm::distance(Vec3{vertex.position}, middle) > radius / 2) vertex.color = Pack(Color::Hex(0x66707e));
    });
}

void AddCoiledLine(MeshBuilder& mesh, const Vec3& from, const Vec3& to, double sag) {
    constexpr int kTurns = 8, kStepsPerTurn = 5, kSteps = kTurns * kStepsPerTurn;
    constexpr double kCoilRadius = 0.04;
    const Quat facing = LookRotation(to - from, kRight);
    Ring path;
    for (int step = 0; step <= kSteps; ++step) {
        const double t = static_cast<double>(step) / kSteps, angle = kTau * step / kStepsPerTurn;
        // The coil shrinks to nothing over the first and last tenth, so that the line ends exactly
        // on `from` and `to`. The sag term is 1 at t = 0.5, where the line hangs lowest by `sag`.
        const double radius = kCoilRadius * SmoothStep(0, 0.1, std::min(t, 1 - t));
        path.push_back(Lerp(from, to, t) - kUp * (4 * sag * t * (1 - t)) +
                       facing * Vec3{std::cos(angle), std::sin(angle), 0} * radius);
    }
    const auto pen = mesh.Saved();
    mesh.Crease(150).Tube(path, 0.012, 3, kNoCaps);
}

}  // namespace fw
