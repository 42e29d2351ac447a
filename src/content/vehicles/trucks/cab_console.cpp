// The part of the dashboard that is turned towards the driver, within reach of the right hand.
#include "content/vehicles/trucks/cab_furniture.h"
#include "content/vehicles/trucks/cab_switchgear.h"

namespace fw {
namespace {

struct NaviScreen {
    Vec2 center, size;
};

void AddHousing(MeshBuilder& mesh, const TruckFamily& family, const Vec2& face, double corner) {
    Use(mesh, DashOf(family))
        .Loft({PanelRing(face, corner, 0), PanelRing(face + 0.04, corner + 0.02, 0.015),
               PanelRing(face + 0.05, corner + 0.03, 0.1),
               RingAtZ(Moved(RoundedRectangleOutline(face, 2 * corner, 4), {0, -0.04}), 0.34)});
    Use(mesh, kSatin).Polygon(PanelRing(face, corner, -0.001), -kForward);
    Use(mesh, FasciaOf(family)).Polygon(PanelRing(face - 0.012, corner - 0.005, -0.002), -kForward);
}

// A square board of gauges and toggles, to which a small screen has been screwed.
NaviScreen AddClassicConsole(MeshBuilder& mesh, const TruckFamily& family) {
    AddHousing(mesh, family, {0.5, 0.42}, 0.015);
    for (const double x : {0.09, 0.18})
        for (const double y : {0.15, 0.06}) AddSmallGauge(mesh, {x, y, -0.002}, 700 * (x - y));
    AddToggleRow(mesh, {-0.2, -0.02, -0.002}, 11);
    for (const double x : {-0.16, -0.08}) AddKnob(mesh, {x, -0.11, 0});
    AddVent(mesh, {0.1, -0.11, -0.002}, {0.18, 0.06});
    return {{-0.1, 0.11}, {0.2, 0.135}};
}

NaviScreen AddModernConsole(MeshBuilder& mesh, const TruckFamily& family) {
    AddHousing(mesh, family, {0.46, 0.42}, 0.05);
    AddVent(mesh, {0.14, 0.14, -0.002}, {0.11, 0.065});
    mesh.Surface(Color::Hex(0xd82820), coat::kLens).BevelledBox({0.11, 0.055, -0.004}, {0.045, 0.035, 0.016}, 0.005);
    mesh.Surface(Color::Hex(0xe8b820), coat::kLens).BevelledBox({0.17, 0.055, -0.004}, {0.045, 0.035, 0.016}, 0.005);
    AddSwitchRow(mesh, {-0.18, -0.03, 0}, 11);
    for (const double x : {-0.13, 0.0, 0.13}) AddKnob(mesh, {x, -0.115, 0});
    return {{-0.07, 0.1}, {0.24, 0.15}};
}

// A large screen stands free on a low shelf with a line of light.
NaviScreen AddDigitalConsole(MeshBuilder& mesh, const TruckFamily& family) {
    constexpr Vec2 kShelf{0.5, 0.22};
    constexpr NaviScreen kScreen{{-0.08, 0.125}, {0.27, 0.18}};
    Use(mesh, kSatin).Beam({kScreen.center, 0.02}, {kScreen.center.x, -0.05, 0.12}, {0.08, 0.02});
    const auto pen = mesh.At(Vec3{0, -0.12, 0});
    AddHousing(mesh, family, kShelf, 0.03);
    mesh.Surface(Color::Hex(0x48b4f0), finish::kLamp).Plate({0, 0.092, -0.004}, {kShelf.x - 0.05, 0.005}, Face::kBack);
    AddVent(mesh, {0, 0.055, -0.002}, {kShelf.x - 0.08, 0.035});
    AddSwitchRow(mesh, {-0.11, -0.02, 0}, 7);
    for (const double x : {-0.18, 0.18}) AddKnob(mesh, {x, -0.02, 0});
    return kScreen;
}

}  // namespace

void AddConsole(Blueprint& cab, MeshBuilder& mesh, const CabLines& lines) {
    constexpr std::array kInOrderOfDashStyle{AddClassicConsole, AddModernConsole, AddDigitalConsole};
    const Pose pose{lines.Eyes() + Vec3{lines.family.dash_style == DashStyle::kClassic ? 0.58 : 0.52, -0.475, 0.74},
                    Euler(14, 20, 0)};
    const auto pen = mesh.At(pose);
    mesh.Crease(50);
    const NaviScreen screen = kInOrderOfDashStyle[static_cast<int>(lines.family.dash_style)](mesh, lines.family);

    // The navigation device, which is fitted with the cab, is drawn in the space of its screen: a unit square.
    const double margin = (1 - screen.size.y / screen.size.x) / 2;  // the map's picture is square
    MeshBuilder glass;
    glass.Uv({{0, margin}, {1, 1 - margin}}).Plate({}, Vec2{1, 1}, Face::kBack);
    Blueprint& gps = cab.Add("gps", pose * Pose{{screen.center, -0.008}});
    gps.scale = {screen.size.x, screen.size.y, 1};
    gps.AddMesh("navi", glass.Take(), VehicleMaterial("gps"));
}

}  // namespace fw
