/*
 * Models the steering wheel and its column, in an old and a padded style chosen by the family's
 * dashboard. Wheel parts are built round the origin with +z towards the driver, and the pose,
 * derived from the driver's eyes, puts them in the cab. The rim stands apart from the hub so that
 * a coarse wheel can be drawn without one.
 */
#include "content/vehicles/trucks/cab_furniture.h"
#include "content/vehicles/trucks/cab_switchgear.h"

namespace fw {
namespace {

constexpr double kRimRadius = 0.228;

// Three bare spokes round a horn button.
void AddClassicHub(MeshBuilder& mesh) {
    // Angles from straight down: one spoke hangs, the others point almost sideways.
    for (const double angle : {-85, 0, 85}) {
        const auto turned = mesh.At(Pose{{}, Euler(0, 0, angle)});
        Use(mesh, kSatin).Beam({0, -0.03, -0.035}, {0, -kRimRadius, 0}, {0.03, 0.006});
    }
    Use(mesh, kSatin).Cylinder(-kForward * 0.05, -kForward * 0.016, 0.055, 16);
    Use(mesh, coat::kGlossBlack).Ellipsoid(-kForward * 0.016, {0.046, 0.046, 0.014}, 14);
}

void AddPaddedHub(MeshBuilder& mesh, const TruckFamily& family) {
    const Outline pad = Rounded(TaperedOutline(-0.085, 0.04, 0.055, 0.095), 0.035, 3);
    Use(mesh, DashOf(family)).Extrude(pad, Axis::kZ, -0.05, 0.012, 0.012);
    Use(mesh, kSatin)
        .Extrude(Symmetric({{0, -0.004}, {0.028, 0.008}, {0.028, -0.004}, {0, -0.024}}), Axis::kZ, 0.01, 0.015);
    mesh.Mirrored([&] {
        Use(mesh, kSwitch)
            .Extrude({{0.07, 0.036}, {kRimRadius - 0.005, 0.018}, {kRimRadius - 0.005, -0.022}, {0.06, -0.04}},
                     Axis::kZ, -0.022, 0.002, 0.006);
        Use(mesh, kSatin).Beam({0.04, -0.07, -0.02}, {0.09, -0.205, -0.004}, {0.026, 0.014});
        for (const Vec2& button : {Vec2{0.115, 0.012}, Vec2{0.145, 0.009}, Vec2{0.115, -0.014}, Vec2{0.145, -0.013}})
            Use(mesh, coat::kGreyPlastic).Box({button, 0.003}, {0.022, 0.015, 0.004}, {Face::kBack});
    });
}

}  // namespace

// The half turn makes +z face back to the driver, and the tilt leans the wheel.
Pose SteeringWheelPose(const CabLines& lines) { return {lines.Eyes() + Vec3{0, -0.385, 0.5}, Euler(-22, 180, 0)}; }

// Sets the pose itself, so it takes a mesh in cab coordinates, unlike the rim. The column runs
// away from the driver along -z, with a thin stalk on either side.
void AddSteeringColumn(MeshBuilder& mesh, const CabLines& lines) {
    const auto pen = mesh.At(SteeringWheelPose(lines));
    Use(mesh, kSwitch).Cone({0, -0.02, -0.04}, {0, -0.14, -0.45}, 0.045, 0.07, 10);
    mesh.Mirrored([&] { mesh.Cone({0.04, 0.01, -0.1}, {0.19, 0.04, -0.07}, 0.007, 0.012, 6); });
}

void AddSteeringRim(MeshBuilder& mesh, const TruckFamily& family, int segments) {
    const bool is_classic = family.dash_style == DashStyle::kClassic;
    // A small circle swept round the axis. The tube gets a quarter as many steps as the rim, by
    // whole division: 40 gives 10, 12 gives 3. The crease goes back to 40 for what is drawn next.
    Use(mesh, is_classic ? FasciaOf(family) : kSwitch.Shaded(1.25))
        .Crease(100)
        .Lathe(Arc({kRimRadius, 0}, is_classic ? 0.011 : 0.015, -180, 180, segments / 4), segments, Axis::kZ)
        .Crease(40);
}

MeshData SteeringWheelMesh(const TruckFamily& family) {
    MeshBuilder mesh;
    AddSteeringRim(mesh, family, 40);
    family.dash_style == DashStyle::kClassic ? AddClassicHub(mesh) : AddPaddedHub(mesh, family);
    return mesh.Take();
}

}  // namespace fw
