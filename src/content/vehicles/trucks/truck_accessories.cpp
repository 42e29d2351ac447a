// What the tuning shop sells, shaped to each cab. All of it starts hidden.
#include "content/vehicles/parts/running_gear.h"
#include "content/vehicles/trucks/bodywork.h"
#include "content/vehicles/trucks/truck_blueprints.h"

namespace fw {
namespace {

constexpr double kTubeRadius = 0.036;
constexpr int kTubeSides = 8;

// A bar with its lamps, which burn with the high beam.
class LampBar {
public:
    // An eight-sided tube turns 45 degrees from one face to the next, less than this crease, so it
    // is shaded as round.
    LampBar() { Use(mesh_, coat::kChrome).Crease(60); }

    // The right half of a tube that is the same on both sides.
    void AddTubes(const Ring& path, double radius = kTubeRadius) {
        // Ends are left open, so a path that is to close in the middle must start or finish at x =
        // 0, where its mirror image meets it. The coat is chosen again because lamps may have
        // changed it.
        Use(mesh_, coat::kChrome).Mirrored([&] {
            mesh_.Tube(RoundedPath(path, 0.14, 3), radius, kTubeSides, kNoCaps);
        });
    }
    void AddRoundLamps(const Vec3& place, double radius) {
        mesh_.Mirrored([&] { AddRoundLamp(mesh_, place, radius); });
        // Outside the mirrored part, since AddPair places both sides by itself.
        AddHalos(place);
    }
    void AddLedLamps(const Vec3& place, double width) {
        mesh_.Mirrored([&] {
            Use(mesh_, coat::kGlossBlack).BevelledBox(place, {width, 0.1, 0.08}, 0.015);
            // Lenses sit every 0.06 and stop short of the housing's end. A width of 0.42 gives
            // six, from -0.16 to 0.14. They lie 4 mm ahead of the housing's face, which is at
            // 0.04.
            for (double x = 0.05 - width / 2; x < width / 2 - 0.03; x += 0.06)
                Use(mesh_, coat::kClearLens).Plate(place + Vec3{x, 0, 0.044}, {0.045, 0.06}, Face::kFront);
        });
        AddHalos(place);
    }
    // Takes the mesh and the halos away, so a bar can be fitted only once and needs all its tubes
    // and lamps before. The halos become children of the hidden mesh and so show and hide with it.
    void FitTo(Blueprint& truck, const std::string& name) {
        ShadeUnderside(mesh_);
        Blueprint& bar = truck.AddMesh(name, mesh_.Take(), VehicleMaterial("accessories"));
        bar.active = false;
        bar.children = std::move(halos_.children);
    }

private:
    void AddHalos(const Vec3& place) { halos_.AddPair("halo_highbeam", "halo_highbeam", {place + kForward * 0.05}); }

    MeshBuilder mesh_;
    Blueprint halos_;
};

void AddBullBars(Blueprint& truck, const CabLines& lines) {
    const double w = lines.WingHalfWidth(), front = lines.family.Nose() + (lines.family.bonnet ? 0.22 : 0.12);
    const double wrap = lines.family.bonnet ? 0.06 : lines.size.bow;
    // Bends the bar back towards the corners by the square of x: nothing in the middle, a quarter
    // of wrap at half of w, all of it at w. Every tube and lamp is placed through this, which
    // keeps them on one curve.
    const auto at = [&](double x, double y) { return Vec3{x, y, front - wrap * Square(x / w)}; };
    const auto rail = [&](double y) {
        // The last point turns back 0.45 along the side of the truck.
        return Ring{at(0, y), at(0.6, y), at(w - 0.06, y), at(w - 0.02, y) - kForward * 0.45};
    };
    const auto hoop = [&](double x, double top) { return Ring{at(x, 0.38), at(x, top), at(0, top)}; };
    // The tall hoop ends just above the grille but not over 1.62: a grille top of 1.5 gives 1.55,
    // one of 1.7 gives 1.62.
    const double low = 0.38, middle = 1.02, high = std::min(1.62, lines.family.grille.top + 0.05);

    LampBar low_bar;
    low_bar.AddTubes(rail(low));
    low_bar.AddTubes(hoop(0.56, 0.76), 0.03);
    low_bar.AddLedLamps(at(0.25, 0.85), 0.44);
    low_bar.FitTo(truck, "bullbar1");

    LampBar lamp_bar;
    lamp_bar.AddTubes(rail(low));
    lamp_bar.AddTubes(hoop(0.66, middle));
    for (const double x : {0.16, 0.47}) lamp_bar.AddRoundLamps(at(x, middle + 0.16), 0.125);
    lamp_bar.FitTo(truck, "bullbar2");

    LampBar guard;
    guard.AddTubes(rail(low), 0.045);
    guard.AddTubes(hoop(0.55, high), 0.048);
    // An outer tube leaves the hoop 0.3 below its top and comes down on the low rail.
    guard.AddTubes({at(0.55, high - 0.3), at(w - 0.1, high - 0.4), at(w - 0.1, low)});
    for (const double y : {0.76, middle}) guard.AddTubes({at(0, y), at(0.55, y)}, 0.028);
    // The lamps stand on the middle tube: 1.02 + 0.16 - 0.13 is 1.05, just over the tube's top at
    // 1.048.
    guard.AddRoundLamps(at(0.26, middle + 0.16), 0.13);
    guard.FitTo(truck, "bullbar3");
}

// The front edge of the roof, where bars, beacon and aerial stand.
Vec3 RoofEdge(const CabLines& lines, double x) { return lines.cab.FrontAt({x, lines.Eaves() + 0.06}).position; }

void AddTopBars(Blueprint& truck, const CabLines& lines) {
    const double w = lines.HalfWidthAt(lines.size.roof) - 0.16;
    const auto at = [&](double x, double above) {
        // Starts from the roof edge in the middle and bends back by the cab's own bow, so the bar
        // follows the roof's curve.
        return RoofEdge(lines, 0) + Vec3{x, 0.05 + above, 0.07 - lines.size.bow * Square(x / w)};
    };
    // Each set of lamps needs tubes of its own, because FitTo empties the bar it fits.
    const auto new_bar = [&] {
        LampBar bar;
        bar.AddTubes({at(0, 0), at(0.55, 0), at(w, 0), at(w, -0.06) - kForward * 0.55}, 0.028);
        return bar;
    };
    LampBar four = new_bar(), six = new_bar(), leds = new_bar();
    for (const double x : {0.2, 0.6}) four.AddRoundLamps(at(x, 0.13), 0.11);
    // Mirrored, these make six lamps evenly 0.27 apart. With a diameter of 0.23 that leaves 4 cm
    // between them.
    for (const double x : {0.135, 0.405, 0.675}) six.AddRoundLamps(at(x, 0.135), 0.115);
    for (const double x : {0.22, 0.68}) leds.AddLedLamps(at(x, 0.08), 0.42);
    four.FitTo(truck, "topbar1");
    six.FitTo(truck, "topbar2");
    leds.FitTo(truck, "topbar3");
}

// Each pattern has more strips than the one before, in a colour of its own.
void AddLedPatterns(Blueprint& truck, const CabLines& lines) {
    constexpr Color kColors[] = {Color::Hex(0xffa21e), Color::Hex(0x3ca0ff), Color::Hex(0x50ff78)};
    constexpr double kStrip = 0.022, kLift = 0.035;
    const TruckFamily& family = lines.family;
    // The strip is what lies between the outline and the same outline grown by kStrip. The limit
    // on z keeps it to the front of the shell.
    const auto round = [&](const Shell& shell, const Outline& outline) {
        return shell.Within(Zone::FromFront(Inset(outline, -kStrip)).AheadOf(family.Nose() - 0.6))
            .Without(Zone::FromFront(outline))
            .Lifted(kLift);
    };
    const auto level = [&](const Shell& shell, double y, double from) {
        return shell.Within(Zone::Band(y, y + kStrip).AheadOf(from)).Lifted(kLift / 2);
    };
    const double low = family.bonnet ? 0.8 : 0.46;
    // The order matters: pattern 0 draws the first two strips, pattern 1 the first four and
    // pattern 2 all six. A pattern more would need two more strips and a colour.
    const std::vector<Shell> strips = {
        level(lines.cab, lines.Eaves() - 0.03, family.CabBack() + 0.1),
        level(lines.wings, low, family.FrontAxle() + CabLines::kArchRadius),
        round(lines.nose, Inset(lines.Grille(), -0.03)),
        level(lines.cab, lines.size.belt - 0.07, lines.DoorFrontAt(lines.size.belt)),
        lines.wings.Within(Zone::FromRight(Inset(lines.WheelArch(), -kStrip)))
            .Without(Zone::FromRight(lines.WheelArch()))
            .Lifted(kLift),
        lines.cab
            .Within(Zone::FromRight(
                OutlineBetween({family.CabBack() + 0.14, 1.1}, {family.CabBack() + 0.14 + kStrip, lines.Eaves()})))
            .Lifted(kLift / 2),
    };
    for (int pattern = 0; pattern < 3; ++pattern) {
        MeshBuilder mesh;
        // Strips are worked out for the right side only and mirrored here, once for each pattern.
        mesh.Mirrored([&] {
            for (int strip = 0; strip < 2 * (pattern + 1); ++strip)
                Draw(mesh, strips[strip], {kColors[pattern], finish::kLamp});
        });
        Blueprint& fitted = truck.AddHidden(fmt::format("led_pattern{}", pattern));
        fitted.AddMesh("leds", mesh.Take(), VehicleMaterial("led_light"));
        // One marker more with each pattern: the last has three a side, at 0.25, 0.40 and 0.55
        // ahead of the cab's back, turned to face outwards.
        for (int marker = 0; marker <= pattern; ++marker) {
            const Vec2 spot{family.CabBack() + 0.25 + 0.15 * marker, lines.size.sill};
            fitted.AddPair("sideled", "sideled", {lines.cab.RightAt(spot).position, Yaw(90)});
        }
    }
}

void AddAerials(Blueprint& truck, const CabLines& lines) {
    const double y = lines.size.header + 0.06;
    // The foot is looked up on the cab's side, so it touches whatever the cab's width. The whip
    // starts at the top of the spring and leans back 0.3 by its tip.
    const Vec3 foot = lines.cab.RightAt({lines.DoorBack() + 0.5, y}).position, spring = foot + Vec3{0.06, 0.16, -0.01};
    MeshBuilder mesh;
    mesh.Mirrored([&] {
        Use(mesh, coat::kChrome).Cylinder(foot, spring, 0.022, 6);
        Use(mesh, coat::kPlastic)
            .Tube({spring, spring + Vec3{0.03, 0.7, -0.08}, spring + Vec3{0.05, 1.35, -0.3}}, 0.009, 4);
    });
    // Hidden by hand, as AddMesh is used here and not AddHidden.
    truck.AddMesh("antena", mesh.Take(), VehicleMaterial("accessories")).active = false;
}

}  // namespace

// Depends on the cab's lines alone, so one drawing serves every truck of a family.
Blueprint DrawAccessories(const CabLines& lines) {
    Blueprint truck;
    AddBullBars(truck, lines);
    AddTopBars(truck, lines);
    AddLedPatterns(truck, lines);
    AddAerials(truck, lines);

    const TruckFamily& family = lines.family;
    const double roof_side = lines.HalfWidthAt(lines.size.roof) - 0.2;
    // The surface is looked up on the right, as cab lines are, and the product with -1 carries the
    // point over to the left. The small flag below is placed the same way.
    truck.AddHidden("beacon",
                    {lines.cab.TopAt({roof_side, RoofEdge(lines, roof_side).z - 0.3}).position * Vec3{-1, 1, 1}});
    const Vec3 corner =
        lines.wings.FrontAt({lines.WingHalfWidth() - 0.06, family.bonnet ? 1.15 : lines.size.belt - 0.7}).position;
    truck.AddHidden("small_flag", {(corner + Vec3{0.01, 0, 0.01}) * Vec3{-1, 1, 1}, Euler(0, 0, 20)});
    // Stands behind the cab, not on its surface, so its place is worked out directly: a half width
    // of 1.25 puts it at x -1.05, on the left.
    truck.AddHidden("big_flag", {{0.2 - lines.size.half_width, lines.size.roof - 0.7, family.CabBack() - 0.05}});

    return truck;
}

}  // namespace fw
