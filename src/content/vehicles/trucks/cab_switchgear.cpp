/*
 * Makes the small controls that dashboards are put together from. Each is a stack of thin layers
 * that come nearer to the viewer as z falls, mostly a millimetre or so apart, because surfaces at
 * one depth would flicker. Rows repeat a part to the right of their first centre.
 */
#include "content/vehicles/trucks/cab_switchgear.h"

namespace fw {

Ring PanelRing(const Vec2& size, double radius, double z) {
    return RingAtZ(RoundedRectangleOutline(size, radius, 4), z);
}

void AddVent(MeshBuilder& mesh, const Vec3& center, const Vec2& size) {
    const auto pen = mesh.At(center);
    Use(mesh, kSatin).Extrude(RoundedRectangleOutline(size + 0.012, 0.014, 2), Axis::kZ, -0.004, 0.03);
    // The dark back lies 1 mm before the frame's front at -0.004, followed by the slats and then
    // the knob.
    Use(mesh, coat::kHollow).Plate({0, 0, -0.005}, size - 0.004, Face::kBack);
    Use(mesh, coat::kGreyPlastic);
    // Shares of the height: a vent 0.1 high has slats at -0.03, 0 and 0.03.
    for (const double y : {-0.3, 0.0, 0.3})
        mesh.Box({0, y * size.y, -0.007}, {size.x - 0.006, 0.005, 0.006}, {Face::kFront});
    Use(mesh, kSatin).Box({0, 0, -0.012}, {0.02, 0.01, 0.006});
}

void AddSwitchRow(MeshBuilder& mesh, const Vec3& first, int count) {
    constexpr Color kTelltales[] = {Color::Hex(0xf0a030), Color::Hex(0xc8d8e8), Color::Hex(0x50d070),
                                    Color::Hex(0xc8d8e8)};
    // A step of 0.036 leaves 6 mm between switches. The four colours repeat, so a row may be of
    // any length.
    for (int i = 0; i < count; ++i) {
        const Vec3 center = first + kRight * (0.036 * i);
        Use(mesh, kSwitch)
            .Extrude(Moved(RectangleOutline({0.03, 0.04}), center), Axis::kZ, center.z - 0.01, center.z + 0.01, 0.004);
        mesh.Surface(kTelltales[i % 4], finish::kLamp)
            .Plate(center + Vec3{0, 0.007, -0.011}, {0.012, 0.004}, Face::kBack);
    }
}

void AddKnob(MeshBuilder& mesh, const Vec3& center) {
    Use(mesh, kSatin).Cylinder(center, center - kForward * 0.008, 0.026, 14);
    Use(mesh, kSwitch).Cone(center, center - kForward * 0.026, 0.021, 0.018, 14);
    // The mark sits 1 mm beyond the knob's cap at -0.026.
    mesh.Surface(kWhite, finish::kLamp).Plate(center + Vec3{0, 0.01, -0.027}, {0.003, 0.012}, Face::kBack);
}

void AddToggleRow(MeshBuilder& mesh, const Vec3& first, int count) {
    for (int i = 0; i < count; ++i) {
        const Vec3 center = first + kRight * (0.04 * i);
        // The second of every three is thrown up, so that a row looks used.
        const double thrown = i % 3 == 1 ? 0.014 : -0.014;
        Use(mesh, kSwitch).Disc(center - kForward * 0.003, -kForward, 0.012, 8);
        Use(mesh, kSatin).Cone(center, center + Vec3{0, thrown, -0.03}, 0.003, 0.005, 5);
    }
}

void AddSmallGauge(MeshBuilder& mesh, const Vec3& center, double needle_angle) {
    constexpr double kRadius = 0.034;
    const auto pen = mesh.At(center);
    Use(mesh, kSatin).Cylinder({}, -kForward * 0.006, kRadius + 0.005, 16);
    Use(mesh, coat::kHollow).Disc(-kForward * 0.007, -kForward, kRadius, 16);
    // Draws a stroke along a radius, with both ends as shares of it. The needle's -0.2 to 0.75
    // gives it a short tail behind the pivot and a length of 0.95 * 0.034 = 0.032.
    const auto add_radial = [&](double angle, double from, double to) {
        const auto turned = mesh.At(Pose{{}, Euler(0, 0, angle)});
        mesh.Plate({0, (from + to) / 2 * kRadius, -0.008}, {0.0025, (to - from) * kRadius}, Face::kBack);
    };
    mesh.Surface(Color::Hex(0xf0d8a8), finish::kLamp);
    for (const double angle : {-100, -50, 0, 50, 100}) add_radial(angle, 0.68, 0.92);
    // Changes the colour for the needle alone, so the marks have to be drawn before it.
    mesh.Colored(Color::Hex(0xff4a28));
    add_radial(needle_angle, -0.2, 0.75);
}

}  // namespace fw
