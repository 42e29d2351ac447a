/*
 * Builds the cab's side and its windscreen, and apart from that the outside mirrors. Openings are
 * cut from the body, and door and glass are then drawn from the same shell and outlines, so that
 * they fill the holes without a step. The door goes into its own panels, apart from the body.
 * AddFlank runs the steps and finishes with the side repeater; the mirrors' housing and glass are
 * separate calls that rely on the same pose and glass sizes to meet.
 */
#include "content/vehicles/trucks/bodywork.h"

namespace fw {
namespace {

constexpr double kWallThickness = 0.05;
constexpr Vec2 kMainGlass{0.18, 0.36}, kWideGlass{0.18, 0.13};
constexpr double kWideGlassDrop = 0.283;  // below the main glass

// `frame` has to be the larger outline, since the black border is what remains of it outside
// `opening`. Taking panels rather than `work` lets the windscreen and the door share this.
void Glaze(Panels& panels, const Shell& shell, const Zone& opening, const Zone& frame) {
    Draw(panels.glass, shell.Within(opening), coat::kGlass);
    Draw(panels.trim, shell.Within(frame).Without(opening).Lifted(kDecal), coat::kGlossBlack);
    Draw(panels.trim, shell.Reveal(opening, kWallThickness), coat::kPlastic);
}

void AddWindscreen(Bodywork& work) {
    const CabLines& lines = work.lines;
    work.Cut(lines.WindscreenOpening());
    Glaze(work.body, lines.cab, lines.WindscreenOpening(), lines.WindscreenOpening(0.035));
    if (!work.family.Has(Fitting::kSplitScreen)) return;
    const auto on_glass = [&](double y) { return Vec3{0, y, lines.FrontAt(y) - 0.015}; };
    Use(work.lone_trim, coat::kPlastic)
        .Beam(on_glass(lines.size.belt), on_glass(lines.size.header), {0.045, 0.045}, kNoCaps);
}

void AddDoor(Bodywork& work) {
    const CabLines& lines = work.lines;
    const Zone doorway = lines.Doorway(), window = Zone::FromRight(lines.SideWindow());
    work.Cut(doorway);
    Draw(work.body.trim, lines.cab.Reveal(doorway, kWallThickness / 2), coat::kPlastic);

    const Shell door = lines.cab.Within(doorway);
    Draw(work.door.paint, door.Without(window), coat::kPaint);
    Draw(work.door.trim, door.Without(Zone::FromRight(Inset(lines.Door(), 0.011))).Lifted(kDecal / 2), coat::kHollow);
    Glaze(work.door, door, window, Zone::FromRight(Inset(lines.SideWindow(), -0.04)));

    if (work.family.Has(Fitting::kBlackMask)) {
        const Outline pillar =
            OutlineBetween({lines.DoorBack(), lines.size.belt - 0.02}, {lines.DoorBack() + 0.08, lines.size.header});
        Draw(work.door.trim, door.Within(Zone::FromRight(pillar)).Lifted(kDecal), coat::kGlossBlack);
    }

    const Vec2 handle{lines.DoorBack() + 0.2, lines.size.belt - 0.52};
    Draw(work.door.trim,
         door.Within(Zone::FromRight(Moved(RoundedRectangleOutline({0.24, 0.1}, 0.04, 1), handle))).Lifted(kDecal),
         coat::kHollow);
    Use(work.door.trim, work.Garnish()).BevelledBox(door.RightAt(handle).position, {0.05, 0.035, 0.21}, 0.012);
}

// The panel behind the door: a locker below, and a window or a pressing above.
void AddSleeperSide(Bodywork& work) {
    const CabLines& lines = work.lines;
    const CabMeasures& size = lines.size;
    const double front = lines.DoorBack() - 0.1, back = work.family.CabBack() + 0.2;
    // The panel needs 0.6 between the door and the cab's back, of which 0.3 goes on margins;
    // shorter cabs have no such side.
    if (front - back < 0.3) return;
    const auto panel = [&](double bottom, double top) {
        return Rounded(OutlineBetween({back, bottom}, {front, top}), 0.06, 1);
    };

    const Outline locker = panel(size.sill + 0.06, size.belt - 0.26);
    Draw(work.body.trim,
         lines.cab.Within(Zone::FromRight(locker)).Without(Zone::FromRight(Inset(locker, 0.01))).Lifted(kDecal / 2),
         coat::kHollow);
    const Zone upper = Zone::FromRight(panel(size.belt + 0.12, size.header - 0.08));
    // The mask comes first, so a cab with both fittings gets the fin and no bunk window.
    if (work.family.Has(Fitting::kBlackMask)) {
        // The glazing seems to run on behind the door.
        const double root = lines.DoorBack(), tip = root - 0.4;
        const Outline fin{
            {root, size.belt - 0.02}, {root, size.header}, {tip, size.header}, {tip + 0.22, size.belt + 0.1}};
        Draw(work.body.trim, lines.cab.Within(Zone::FromRight(fin)).Lifted(kDecal), coat::kGlossBlack);
    } else if (work.family.Has(Fitting::kBunkWindow)) {
        Draw(work.body.trim, lines.cab.Raised(upper, 0.006), coat::kGlossBlack);
    } else {
        Draw(work.body.paint, lines.cab.Raised(upper, 0.012), coat::kPaint);
    }
    // The light fills 0.2 to 0.4 above the header, so 0.45 leaves at least 0.05 below the eaves.
    if (lines.Eaves() - size.header < 0.45) return;
    const double y = size.header + 0.2, tip = lines.DoorFrontAt(y) - 0.2;
    const Outline roof_light = Rounded(
        {{back + 0.3, y}, {tip, y}, {lines.DoorFrontAt(y + 0.2) - 0.34, y + 0.2}, {back + 0.42, y + 0.2}}, 0.05, 1);
    Draw(work.body.trim, lines.cab.Raised(Zone::FromRight(roof_light), 0.006), coat::kGlossBlack);
}

void AddWheelArch(Bodywork& work) {
    const CabLines& lines = work.lines;
    // Seen from the right alone, the cut would go through the whole width; it stops at x = 0.95.
    const Zone arch = Zone::FromRight(lines.WheelArch()).RightOf(0.95);
    work.Cut(arch);
    const Shell flare =
        lines.wings.Without(arch).Raised(Zone::FromRight(Inset(lines.WheelArch(), -0.06)).RightOf(0.95), 0.02);
    if (work.family.bonnet)
        Draw(work.body.paint, flare, coat::kPaint);
    else
        Draw(work.body.trim, flare, coat::kPlastic);

    // The arc passes 5 degrees below the axle on both sides. Its outer edge is 0.015 past the
    // wing, short of the flare's 0.02, so the flare hides it.
    std::vector<Ring> well;
    for (const Vec2& point : Arc({work.family.FrontAxle(), kWheelRadius}, CabLines::kArchRadius, -5, 185, 10))
        well.push_back({{0.5, point.y, point.x}, {lines.WingHalfWidth() + 0.015, point.y, point.x}});
    // Lofted twice, once inside out, so that the sheet shows from below and from above.
    Use(work.body.trim, coat::kRubber.Shaded(0.6))
        .Loft(well, {.closed = false, .inside_out = true})
        .Loft(well, kOpenSheet);
    // Closes the well's inner end, at the same x = 0.5 where the rings begin.
    Use(work.body.trim, coat::kHollow)
        .Plate({0.5, 0.85, work.family.FrontAxle()}, {2 * CabLines::kArchRadius, 0.6}, Face::kRight);
}

// A cab over the engine is climbed by steps sunk into its corner.
void AddSteps(Bodywork& work) {
    constexpr double kDepth = 0.12, kRise = 0.33;
    const CabLines& lines = work.lines;
    const double back = work.family.FrontAxle() + CabLines::kArchRadius + 0.09;
    const double front = std::min(back + 0.42, lines.DoorFrontAt(lines.size.sill) - 0.02), bottom = 0.5,
                 top = lines.size.sill - 0.07;
    work.Recess(lines.cab, Zone::FromRight(Rounded(OutlineBetween({back, bottom}, {front, top}), 0.04, 1)), kDepth,
                coat::kPlastic.Shaded(0.7));
    // With a sill of 1.2 the treads are at 0.52 and 0.85; a third at 1.18 would lie above the
    // opening's top of 1.13.
    for (double y = bottom + 0.02; y < top - 0.15; y += kRise)
        Use(work.body.trim, coat::kAluminium)
            .BoxBetween({lines.size.half_width - kDepth - 0.03, y, back},
                        {lines.size.half_width - 0.02, y + 0.03, front - 0.02}, {Face::kLeft});
    // Behind the wheel the shell stops at the chassis.
    work.Cut(Zone::Band(0, 1.02).Behind(work.family.FrontAxle()));
}

}  // namespace

void AddFlank(Bodywork& work) {
    AddWindscreen(work);
    AddDoor(work);
    AddSleeperSide(work);
    AddWheelArch(work);
    if (!work.family.bonnet) AddSteps(work);

    const CabLines& lines = work.lines;
    const Vec3 repeater = lines.wings.RightAt({work.family.FrontAxle() - 0.56, 1.1}).position;
    Use(work.body.trim, coat::kAmberLens).Ellipsoid(repeater, {0.03, 0.028, 0.06}, 6);
    work.places.AddPair("blinker_left", "blinker_right", {repeater, Yaw(90)});
}

void AddMirrorHousing(Panels& door, const CabLines& lines, bool drivers_side) {
    const Pose mirror = lines.Mirror(drivers_side);
    const auto add_pod = [&](const Vec2& glass, double drop) {
        const auto ring = [&](double grown, double z) {
            return RingAtZ(Moved(RoundedRectangleOutline(glass + grown, 0.04, 2), {0, -drop}), z);
        };
        const auto trim_pen = door.trim.At(mirror), paint_pen = door.paint.At(mirror);
        // The rings start 0.008 ahead of the glass, come 0.015 behind it and turn outwards, which
        // leaves the glass set in a lip. The end stays open because the back begins on that same
        // ring.
        Use(door.trim, coat::kPlastic)
            .Loft({ring(0, 0.008), ring(0.008, -0.015), ring(0.036, -0.012), ring(0.04, 0.04)}, {.cap_end = false});
        const bool painted = lines.family.Has(Fitting::kDeflectors) && !lines.family.Has(Fitting::kBlackBumper);
        MeshBuilder& back = painted
                                ? Use(door.paint, coat::kPaint)
                                : Use(door.trim, lines.family.Has(Fitting::kChrome) ? coat::kChrome : coat::kPlastic);
        back.Crease(60).Loft({ring(0.04, 0.04), ring(0.015, 0.085), ring(-0.05, 0.115)}, {.cap_start = false});
    };
    add_pod(kMainGlass, 0);
    add_pod(kWideGlass, kWideGlassDrop);

    const auto add_arm = [&](double height, double end_y, double door_y) {
        // The arm's root is sunk 0.045 into the door's side, so that its open end doesn't show.
        const Vec3 end = mirror * Vec3{0, height, 0.05},
                   root{lines.HalfWidthAt(door_y) - 0.045, door_y, lines.DoorFrontAt(door_y) - 0.01};
        const auto pen = door.trim.Saved();
        Use(door.trim, coat::kPlastic)
            .Crease(80)
            .Tube(RoundedPath({root, {end.x, end_y, end.z}, end}, 0.07, 2), 0.021, 5, kNoCaps);
    };
    // The lower arm passes 0.045 under the wide housing, whose edge is 0.368 below the mirror's
    // centre; the upper passes 0.05 over the main one.
    const double above = mirror.position.y + 0.25, below = mirror.position.y - kWideGlassDrop - 0.13;
    add_arm(0.15, above, std::min(above + 0.06, lines.size.header));
    add_arm(-kWideGlassDrop, below, below - 0.06);
}

void AddMirrorGlass(MeshBuilder& mesh, const CabLines& lines, bool drivers_side) {
    // Must be the pose the housing uses, or the glass leaves its rim.
    const auto pen = mesh.At(lines.Mirror(drivers_side));
    // The driver's side is built here on the right and then reflected, which turns its picture round once more.
    const auto add_glass = [&](const Vec2& glass, double drop, const UvRect& picture) {
        mesh.Uv(drivers_side ? picture : picture.FlippedX()).Plate({0, -drop, 0}, glass, Face::kBack);
    };
    Use(mesh, coat::kChrome);
    add_glass(kMainGlass, 0, {});
    // The wide glass shows a band of the same picture, from 0.4 to 0.95 of its height, and not all
    // of it.
    add_glass(kWideGlass, kWideGlassDrop, {{0, 0.4}, {1, 0.95}});
}

}  // namespace fw
