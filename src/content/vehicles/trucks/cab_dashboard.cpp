/*
 * Builds the dashboard from cross-sections and then fits it out. The body is lofted for one half
 * and mirrored, and follows the inside of the cab's front. The fittings are the instrument
 * housing, the console, the steering column, vents, switches and trim. Body and fittings measure
 * from the driver's eyes with the same reach and drop, so a change to either moves both together.
 */
#include "content/vehicles/trucks/cab_dials.h"
#include "content/vehicles/trucks/cab_furniture.h"
#include "content/vehicles/trucks/cab_switchgear.h"

namespace fw {
namespace {

constexpr double kDashReach = 0.88;  // from the eyes to the lip of the dashboard
constexpr double kDashDrop = 0.4;    // and down to its top

// How the instruments are housed.
struct Binnacle {
    double corner;  // radius
    double hood;    // how far it reaches towards the driver
    // Zero means that the instruments fill the opening and no side gauges are added.
    double margin;  // of fascia round the instruments, to either side
};

// In the order of DashStyle.
constexpr Binnacle kBinnacles[] = {{0.03, 0.035, 0.1}, {0.075, 0.07, 0}, {0.022, 0.008, 0}};

void AddBinnacle(Blueprint& cab, MeshBuilder& mesh, const CabLines& lines) {
    // The style's number is the index, so the table needs a row for every DashStyle, in the same
    // order.
    const auto& [corner, hood, margin] = kBinnacles[static_cast<int>(lines.family.dash_style)];
    const Pose pose{lines.Eyes() + Vec3{0, -0.38, 0.79}, Euler(18, 0, 0)};
    const Vec2 opening = kInstrumentPanelSize + Vec2{2 * margin, 0};
    const auto pen = mesh.At(pose);
    mesh.Crease(50);
    Use(mesh, DashOf(lines.family))
        .Loft({PanelRing(opening + 0.024, corner + 0.005, -hood),
               PanelRing(opening + 0.056, corner + 0.015, 0.01 - hood), PanelRing(opening + 0.07, corner + 0.025, 0.04),
               RingAtZ(Moved(RoundedRectangleOutline(opening, corner + 0.015, 4), {0, -0.02}), 0.26)},
              {.cap_start = false});
    // The bright rim and the inner wall both start from this ring, so no gap opens between them.
    // It stands 0.001 in front of the hood.
    const Ring lip = PanelRing(opening + 0.012, corner, -hood - 0.001);
    Use(mesh, kSatin).Loft({lip, PanelRing(opening + 0.025, corner + 0.005, -hood - 0.0001)}, kNoCaps);
    Use(mesh, FasciaOf(lines.family).Shaded(0.7))
        .Loft({lip, PanelRing(opening - 0.004, corner - 0.005, 0.001)},
              {.cap_start = false, .cap_end = false, .inside_out = true});
    // The instruments get the pose of the housing, which keeps them in the middle of its opening.
    AddInstruments(cab.Add("instruments", pose), lines.family);
    if (margin == 0) return;
    Use(mesh, FasciaOf(lines.family)).Plate(kForward * 0.001, opening, Face::kBack);
    // This is the middle of the side margin: with a margin of 0.1, it lies 0.05 beyond the edge of
    // the instrument panel.
    const double gauge_x = (opening.x - margin) / 2;
    mesh.Mirrored([&] {
        for (const double y : {-0.045, 0.045}) AddSmallGauge(mesh, {gauge_x, y, 0}, 600 * y);
    });
}
}  // namespace

void AddDashboardBody(MeshBuilder& mesh, const CabLines& lines) {
    const double belt = lines.size.belt, top = lines.Eyes().y - kDashDrop, floor = lines.Floor();
    std::vector<Ring> upper, lower;
    // Sections crowd towards the door, where the lip curves away from the driver's reach fastest:
    // it draws back by 0.0015 at 0.4, 0.014 at 0.7 and the full 0.06 at the end.
    for (const double share : {0.0, 0.4, 0.7, 0.88, 1.0}) {
        const double x = share * (lines.size.half_width - 0.06),
                     lip = lines.Eyes().z + kDashReach - 0.06 * std::pow(share, 4);
        const double front = lines.cab.FrontAt({x, belt - 0.02}).position.z - 0.035;
        // Each section lists the same points in the same order, because the loft joins them one to
        // one.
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
    // Remembering the count limits the shading below to the dashboard, as the mesh may already
    // hold other parts.
    const std::size_t first = mesh.VertexCount();
    mesh.Mirrored([&] {
        // The start is left open, since it lies at x = 0 where the reflected half joins on.
        Use(mesh, DashOf(lines.family)).Loft(upper, {.cap_start = false});
        Use(mesh, UpholsteryOf(lines.family)).Loft(lower, {.cap_start = false});
    });
    mesh.ShadeByHeight(first, floor, 0.35, top - 0.1);
}

void AddDashboardFittings(Blueprint& cab, MeshBuilder& mesh, const CabLines& lines) {
    AddBinnacle(cab, mesh, lines);
    AddConsole(cab, mesh, lines);
    AddSteeringColumn(mesh, lines);

    // Matches the lip of the body at the middle of the cab. Towards the doors the body draws back,
    // so the outer fittings have larger offsets in z.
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

}  // namespace fw
