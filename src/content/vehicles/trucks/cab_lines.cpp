/*
 * Turns the measures of a truck family into the surfaces and places that its cab is built on. Two
 * profiles, the front and the half width at a given height, are the base: door, windows, eye point
 * and mirrors are measured from them, and the cab's shell is lofted through them. Outlines are
 * flat, and the zones project them onto a shell, with a limit that keeps the far side out.
 * Changing a profile therefore moves everything that rests on it.
 */
#include "content/vehicles/trucks/cab_lines.h"

#include "content/vehicles/parts/hulls.h"

namespace fw {
namespace {

constexpr double kBumperTop = 0.98;
constexpr double kLeanBelowScreen = 0.07;  // how far the front falls back between bumper and windscreen
constexpr double kTumblehome = 0.075;      // and the sides between belt and roof
constexpr double kBackCorner = 0.14;
constexpr double kDoorLength = 1.05;  // at eye level
constexpr double kWingHalfWidth = 1.24;

}  // namespace

// The order of the members matters: the lofts read family and size, and without a bonnet nose and
// wings are taken from cab. Family and size are references, so the family must outlive these
// lines.
CabLines::CabLines(const TruckFamily& truck_family)
    : family(truck_family),
      size(truck_family.cab),
      cab(LoftCab()),
      nose(family.bonnet ? LoftBonnet() : cab),
      wings(family.bonnet ? LoftWings() : cab) {}

// Three setbacks add up: a curved lean up to the belt, a straight rake along the windscreen and
// the brow above it. Halfway from bumper to belt the lean is 0.07 * 0.25 = 0.0175; halfway from
// header to eaves the brow counts for 0.5 * 0.8 = 0.4 of its depth.
double CabLines::FrontAt(double y) const {
    const double above_screen = InverseLerp(size.header, Eaves(), y);
    return family.CabFront() - kLeanBelowScreen * Square(InverseLerp(kBumperTop, size.belt, y)) -
           size.rake * InverseLerp(size.belt, size.header, y) - size.brow * above_screen * Lerp(0.6, 1, above_screen);
}

double CabLines::HalfWidthAt(double y) const {
    return size.half_width - kTumblehome * InverseLerp(size.belt, size.roof, y);
}

double CabLines::WingHalfWidth() const { return family.bonnet ? kWingHalfWidth : size.half_width; }
// Behind the bow of the front and part of the rounded corner, so that the door begins where the
// side has become nearly flat. It slopes with the windscreen.
double CabLines::DoorFrontAt(double y) const { return FrontAt(y) - size.bow - 0.5 * size.corner - 0.03; }
// One value for all heights, which keeps the rear edge upright. Eyes must not call this in turn,
// or the two would recurse without end.
double CabLines::DoorBack() const { return DoorFrontAt(Eyes().y) - kDoorLength; }

double CabLines::GrilleHalfWidthAt(double y) const {
    const GrilleMeasures& grille = family.grille;
    return Lerp(grille.half_width_bottom, grille.half_width_top, InverseLerp(grille.bottom, grille.top, y));
}

Outline CabLines::Windscreen() const {
    // A rounder corner needs a thicker pillar: 0.2 gives 0.084.
    const double pillar = 0.06 + 0.12 * size.corner;
    return Rounded(
        TaperedOutline(size.belt, size.header, HalfWidthAt(size.belt) - pillar, HalfWidthAt(size.header) - pillar),
        0.08, 2);
}

Outline CabLines::Grille() const {
    const GrilleMeasures& grille = family.grille;
    return Rounded(TaperedOutline(grille.bottom, grille.top, grille.half_width_bottom, grille.half_width_top), 0.09, 2);
}

Outline CabLines::Door() const {
    // The front edge is upright up to the belt and follows the windscreen pillar above it.
    const double top = size.header + 0.03, front = DoorFrontAt(size.belt);
    return {{DoorBack(), size.sill},
            {front, size.sill},
            {front, size.belt},
            {DoorFrontAt(size.header), top},
            {DoorBack(), top}};
}

Outline CabLines::SideWindow() const {
    constexpr double kFrame = 0.045;
    const double back = DoorBack() + 2 * kFrame, top = size.header - kFrame;
    const double dip = family.lamp_style == LampStyle::kRound ? 0 : 0.14;  // modern cabs show the driver the kerb
    return Rounded({{back, size.belt + 0.02},
                    {DoorFrontAt(size.belt) - kFrame, size.belt - dip},
                    {DoorFrontAt(size.header) - kFrame, top},
                    {back, top}},
                   0.07, 2);
}

Outline CabLines::WheelArch() const {
    const Vec2 hub{family.FrontAxle(), kWheelRadius};
    Outline arch = Arc(hub, kArchRadius, 0, 180, 10);
    // The arc ends at the rear, so the rear point on the ground comes first; the other order would
    // cross the outline over itself.
    arch.insert(arch.end(), {{hub.x - kArchRadius, 0}, {hub.x + kArchRadius, 0}});
    return arch;
}

Zone CabLines::WindscreenOpening(double margin) const {
    // A negative inset widens the opening by the margin. Seen from the front the outline would
    // also cut the back wall, hence the limit in z.
    return Zone::FromFront(Inset(Windscreen(), -margin)).AheadOf(DoorFrontAt(size.header) - 0.05);
}

// The limit in x spares the left-hand wall, which the same projection would cut.
Zone CabLines::Doorway() const { return Zone::FromRight(Door()).RightOf(0.5); }
Zone CabLines::OnFace(const Outline& outline) const { return Zone::FromFront(outline).AheadOf(family.Nose() - 0.75); }

Vec3 CabLines::Eyes() const {
    // At 60 percent of the window's height, but no more than 0.4 above the belt: a window of 0.5
    // gives 0.3, one of 0.8 gives 0.4.
    const double y = size.belt + std::min(0.4, 0.6 * (size.header - size.belt));
    return {0.6 - size.half_width, y, DoorFrontAt(y) - 0.92};
}

// Both mirrors are given on the right; the driver's differs in angle and offset, and whoever draws
// it has to flip it. A rake of 0.3 takes 0.06 off either offset.
Pose CabLines::Mirror(bool drivers_side) const {
    // The far one hangs further back, or the pillar would hide it.
    const double ahead_of_door = (drivers_side ? 0.14 : -0.1) - 0.2 * size.rake;
    return {{size.half_width + 0.24, Eyes().y, DoorFrontAt(Eyes().y) + ahead_of_door}, Yaw(drivers_side ? 18 : 30)};
}

Shell CabLines::LoftCab() const {
    struct Line {
        // A sunk line draws in the front and the side together; a negative value makes it stand
        // out.
        double y, sunk;
    };
    // The creases of the sides are where the light breaks.
    std::vector<Line> lines = {{kBumperBottom, 0.05}, {kBumperBottom + 0.14, 0}, {kBumperTop, 0}};
    // Behind a bonnet the cab has no bumper of its own and starts just under the sill.
    if (family.bonnet) lines = {{size.sill - 0.16, 0.04}, {size.sill - 0.04, 0}};
    lines.insert(lines.end(),
                 {{size.belt - 0.42, 0.014}, {size.belt - 0.34, -0.004}, {size.belt, 0.006}, {size.header, 0}});
    // A tall roof would look flat without a line between, which swells by 1 cm.
    if (Eaves() - size.header > 0.3) lines.push_back({(size.header + Eaves()) / 2, -0.01});
    lines.push_back({Eaves(), 0});

    std::vector<Storey> storeys;
    for (const Line& line : lines) {
        storeys.push_back({line.y, HalfWidthAt(line.y) - line.sunk, FrontAt(line.y) - line.sunk, family.CabBack(),
                           size.corner, kBackCorner, size.bow});
    }
    return UprightHull(storeys, size.roof, kRoofEdge);
}

// Needs a family with a bonnet, as does LoftWings. The bonnet widens and rises towards the cab,
// stops 3 cm below the belt to leave the windscreen free, and runs 0.3 into the cab so that no gap
// shows.
Shell CabLines::LoftBonnet() const {
    const BonnetMeasures& bonnet = *family.bonnet;
    const double scuttle = size.belt - 0.03,
                 root_half_width = std::min(bonnet.half_width + 0.26, size.half_width - 0.22);
    const auto station = [&](double z, double widened, double raised) {
        return Station{z, Lerp(bonnet.half_width, root_half_width, widened), 0.62, Lerp(bonnet.height, scuttle, raised),
                       0.1 + 0.6 * bonnet.corner};
    };
    return LyingHull({station(family.Nose(), 0, 0), station(family.Nose() - 0.6 * bonnet.length, 0.55, 0.65),
                      station(family.CabFront() - 0.3, 1, 1)},
                     bonnet.corner);
}

Shell CabLines::LoftWings() const {
    // The arch is centred at kWheelRadius, so this leaves 24 cm of wing above it. Behind the axle
    // the top drops to 0.58, just 2 cm over the lower edge.
    const double crest = kWheelRadius + kArchRadius + 0.24, axle = family.FrontAxle();
    const double roundness = 0.08 + 0.6 * family.bonnet->corner;
    const auto station = [&](double z, double top) { return Station{z, kWingHalfWidth, 0.56, top, roundness}; };
    return LyingHull(
        {station(family.Nose() - 0.1, crest), station(axle + 0.1, crest + 0.03), station(axle - 0.3, crest - 0.04),
         station(axle - 0.62, crest - 0.24), station(axle - 0.82, 0.85), station(axle - 0.88, 0.58)},
        roundness);
}

}  // namespace fw
