#include "content/vehicles/trucks/cab_dials.h"
#include "content/vehicles/trucks/cab_furniture.h"

namespace fw {
namespace {

constexpr double kDashReach = 0.88;  // from the eyes to the lip of the dashboard
constexpr double kDashDrop = 0.4;    // and down to its top
constexpr double kRimRadius = 0.228;
constexpr Coat kSatin{Color::Hex(0xc8ccd2), {.metal = 50, .gloss = 130, .tint = 0}};
constexpr Coat kSwitch{Color::Hex(0x2e3035), {.gloss = 110, .tint = 0}};

Coat FasciaOf(const TruckFamily& family) { return {family.fascia, {.gloss = 150, .tint = 0}}; }

Ring PanelRing(const Vec2& size, double radius, double z) {
    return RingAtZ(RoundedRectangleOutline(size, radius, 4), z);
}

// These face -z from the pen's origin.
void AddVent(MeshBuilder& mesh, const Vec3& center, const Vec2& size) {
    const auto pen = mesh.At(center);
    Use(mesh, kSatin).Extrude(RoundedRectangleOutline(size + 0.012, 0.014, 2), Axis::kZ, -0.004, 0.03);
    Use(mesh, coat::kHollow).Plate({0, 0, -0.005}, size - 0.004, Face::kBack);
    Use(mesh, coat::kDash);
    for (const double y : {-0.3, 0.0, 0.3})
        mesh.Box({0, y * size.y, -0.007}, {size.x - 0.006, 0.005, 0.006}, {Face::kFront});
    Use(mesh, kSatin).Box({0, 0, -0.012}, {0.02, 0.01, 0.006});
}

void AddSwitchRow(MeshBuilder& mesh, const Vec3& first, int count) {
    constexpr Color kTelltales[] = {Color::Hex(0xf0a030), Color::Hex(0xc8d8e8), Color::Hex(0x50d070),
                                    Color::Hex(0xc8d8e8)};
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
    mesh.Surface(kWhite, finish::kLamp).Plate(center + Vec3{0, 0.01, -0.027}, {0.003, 0.012}, Face::kBack);
}

void AddBinnacle(Blueprint& cab, MeshBuilder& mesh, const CabLines& lines) {
    const Pose pose{lines.Eyes() + Vec3{0, -0.38, 0.79}, Euler(18, 0, 0)};
    const Vec2 opening = kInstrumentPanelSize;
    const auto pen = mesh.At(pose);
    mesh.Crease(50);
    Use(mesh, coat::kDash)
        .Loft({PanelRing(opening + 0.024, 0.08, -0.07), PanelRing(opening + 0.056, 0.09, -0.06),
               PanelRing(opening + 0.07, 0.1, 0.04),
               RingAtZ(Moved(RoundedRectangleOutline(opening, 0.09, 4), {0, -0.02}), 0.26)},
              {.cap_start = false});
    Use(mesh, kSatin)
        .Loft({PanelRing(opening + 0.012, 0.075, -0.071), PanelRing(opening + 0.025, 0.08, -0.0701)}, kNoCaps);
    Use(mesh, FasciaOf(lines.family).Shaded(0.7))
        .Loft({PanelRing(opening + 0.012, 0.075, -0.071), PanelRing(opening - 0.004, 0.07, 0.001)},
              {.cap_start = false, .cap_end = false, .inside_out = true});
    AddInstruments(cab.Add("instruments", pose), lines.family);
}

// Turned towards the driver, within reach of the right hand.
void AddConsole(Blueprint& cab, MeshBuilder& mesh, const CabLines& lines) {
    constexpr Vec2 kFace{0.46, 0.42}, kScreen{0.24, 0.15};
    constexpr Vec3 kScreenCenter{-0.07, 0.1, -0.008};
    const Pose pose{lines.Eyes() + Vec3{0.53, -0.475, 0.74}, Euler(14, 20, 0)};
    const auto pen = mesh.At(pose);
    mesh.Crease(50);
    Use(mesh, coat::kDash)
        .Loft({PanelRing(kFace, 0.05, 0), PanelRing(kFace + 0.04, 0.07, 0.015), PanelRing(kFace + 0.05, 0.08, 0.1),
               RingAtZ(Moved(RoundedRectangleOutline(kFace, 0.1, 4), {0, -0.04}), 0.34)});
    Use(mesh, kSatin).Polygon(PanelRing(kFace, 0.05, -0.001), -kForward);
    Use(mesh, FasciaOf(lines.family)).Polygon(PanelRing(kFace - 0.012, 0.045, -0.002), -kForward);
    Use(mesh, coat::kGlossBlack).BevelledBox(kScreenCenter + kForward * 0.007, {kScreen + 0.026, 0.012}, 0.005);
    AddVent(mesh, {0.14, 0.14, -0.002}, {0.11, 0.065});
    mesh.Surface(Color::Hex(0xd82820), coat::kLens).BevelledBox({0.11, 0.055, -0.004}, {0.045, 0.035, 0.016}, 0.005);
    mesh.Surface(Color::Hex(0xe8b820), coat::kLens).BevelledBox({0.17, 0.055, -0.004}, {0.045, 0.035, 0.016}, 0.005);
    AddSwitchRow(mesh, {-0.18, -0.03, 0}, 11);
    for (const double x : {-0.13, 0.0, 0.13}) AddKnob(mesh, {x, -0.115, 0});

    Blueprint& screen = cab.Add("gps", pose * Pose{kScreenCenter});
    const double margin = (1 - kScreen.y / kScreen.x) / 2;  // the map's picture is square
    MeshBuilder glass;
    screen.AddMesh("navi", glass.Uv({{0, margin}, {1, 1 - margin}}).Plate({}, kScreen, Face::kBack).Take(),
                   VehicleMaterial("gps"));
}

void AddSteeringColumn(MeshBuilder& mesh, const CabLines& lines) {
    const auto pen = mesh.At(SteeringWheelPose(lines));
    Use(mesh, kSwitch).Cone({0, -0.02, -0.04}, {0, -0.14, -0.45}, 0.045, 0.07, 10);
    mesh.Mirrored([&] { mesh.Cone({0.04, 0.01, -0.1}, {0.19, 0.04, -0.07}, 0.007, 0.012, 6); });
}

}  // namespace

void AddDashboardBody(MeshBuilder& mesh, const CabLines& lines) {
    const double belt = lines.size.belt, top = lines.Eyes().y - kDashDrop, floor = lines.Floor();
    std::vector<Ring> upper, lower;
    for (const double share : {0.0, 0.4, 0.7, 0.88, 1.0}) {
        const double x = share * (lines.size.half_width - 0.06),
                     lip = lines.Eyes().z + kDashReach - 0.06 * std::pow(share, 4);
        const double front = lines.cab.FrontAt({x, belt - 0.02}).position.z - 0.035;
        upper.push_back(RingAtX({{front, belt - 0.012},
                                 {Lerp(front, lip, 0.5), std::max(top, belt - 0.05)},
                                 {lip + 0.05, top - 0.005},
                                 {lip + 0.012, top - 0.022},
                                 {lip, top - 0.06},
                                 {lip - 0.005, top - 0.18},
                                 {front - 0.06, top - 0.18}},
                                x));
        lower.push_back(RingAtX({{lip - 0.02, top - 0.18},
                                 {lip - 0.035, top - 0.22},
                                 {lip, top - 0.42},
                                 {front - 0.12, floor},
                                 {front - 0.1, top - 0.18}},
                                x));
    }
    const std::size_t first = mesh.VertexCount();
    mesh.Mirrored([&] {
        Use(mesh, coat::kDash).Loft(upper, {.cap_start = false});
        Use(mesh, UpholsteryOf(lines.family)).Loft(lower, {.cap_start = false});
    });
    mesh.ShadeByHeight(first, floor, 0.35, top - 0.1);
}

void AddDashboardFittings(Blueprint& cab, MeshBuilder& mesh, const CabLines& lines) {
    AddBinnacle(cab, mesh, lines);
    AddConsole(cab, mesh, lines);
    AddSteeringColumn(mesh, lines);

    const Vec3 lip{0, lines.Eyes().y - kDashDrop, lines.Eyes().z + kDashReach};
    const double end = lines.size.half_width - 0.2;
    mesh.Mirrored([&] { AddVent(mesh, lip + Vec3{end, -0.1, -0.05}, {0.13, 0.075}); });
    AddVent(mesh, lip + Vec3{0.42, -0.105, -0.024}, {0.16, 0.075});
    AddSwitchRow(mesh, lip + Vec3{-end - 0.036, -0.2, -0.075}, 3);
    Use(mesh, FasciaOf(lines.family))
        .Beam(lip + Vec3{0.2, -0.105, -0.002}, lip + Vec3{end - 0.1, -0.105, -0.022}, {0.02, 0.1});
    Use(mesh, kSatin).Beam(lip + Vec3{0.2, -0.175, -0.018}, lip + Vec3{end - 0.1, -0.175, -0.04}, {0.02, 0.014});
    for (const double x : {-0.75, -0.25, 0.25, 0.75})  // demister slots
        Use(mesh, coat::kHollow)
            .Box(
                lines.cab.FrontAt({std::abs(x), lines.size.belt}).position * Vec3{Sign(x), 1, 1} - Vec3{0, 0.012, 0.12},
                {0.3, 0.012, 0.022});
    cab.AddHidden("int_small_flag", {lip + Vec3{0.5, -0.01, 0.16}, Yaw(-70)}).scale = Vec3{0.4};
}

Pose SteeringWheelPose(const CabLines& lines) { return {lines.Eyes() + Vec3{0, -0.385, 0.5}, Euler(-22, 180, 0)}; }

void AddSteeringRim(MeshBuilder& mesh, int segments) {
    Use(mesh, kSwitch.Shaded(1.25))
        .Crease(100)
        .Lathe(Arc({kRimRadius, 0}, 0.015, -180, 180, segments / 4), segments, Axis::kZ)
        .Crease(40);
}

MeshData SteeringWheelMesh() {
    MeshBuilder mesh;
    AddSteeringRim(mesh, 40);
    const Outline pad = Rounded(TaperedOutline(-0.085, 0.04, 0.055, 0.095), 0.035, 3);
    Use(mesh, coat::kDash).Extrude(pad, Axis::kZ, -0.05, 0.012, 0.012);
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
    return mesh.Take();
}

}  // namespace fw
