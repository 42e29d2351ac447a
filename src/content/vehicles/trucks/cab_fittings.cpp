/*
 * Fits the extras of a cab and the gear on its back. AddFittings walks a table that pairs a
 * fitting with the function that builds it, then adds what hangs on something being absent (a
 * hatch without a spoiler, a snorkel without a bonnet), and last the back wall and the coupling
 * gear that every cab gets. Sizes come mostly from the cab's measures, so the pieces follow its
 * shape; the spoiler and the deflectors also share a length, so that their rear edges agree.
 */
#include "content/vehicles/parts/hulls.h"
#include "content/vehicles/parts/running_gear.h"
#include "content/vehicles/trucks/bodywork.h"

namespace fw {
namespace {

constexpr double kTallest = 3.98;  // what a trailer's roof reaches
constexpr double kDeflectorLength = 0.36;

bool IsSleeper(const TruckFamily& family) { return family.cab.length > 2; }

void AddVisor(Bodywork& work) {
    const CabLines& lines = work.lines;
    const double y = std::min(lines.size.header + 0.15, lines.Eaves() + 0.04), reach = lines.HalfWidthAt(y) - 0.07;
    std::vector<Ring> rings;
    // The slices crowd towards the side because the overhang falls with the fourth power of the
    // share: 0.198 at 0.4, 0.148 at 0.9 and 0.12 at the end.
    for (const double share : {0.0, 0.4, 0.72, 0.9, 1.0}) {
        const double x = share * reach;
        const auto on_cab = [&](double height) {
            return Vec3{x, height, lines.cab.FrontAt({x, height}).position.z - 0.01};
        };
        const Vec3 root = on_cab(y),
                   tip = on_cab(lines.size.header - 0.02) + kForward * (0.2 - 0.08 * std::pow(share, 4));
        rings.push_back(
            {root, Lerp(root, tip, 0.5) + Vec3{0, 0.03, 0.025}, tip, tip - Vec3{0, 0.005, 0.03}, on_cab(y - 0.08)});
    }
    const Coat smoked = work.family.bonnet ? work.Garnish() : coat::kGlossBlack.Shaded(1.5);
    Use(work.body.trim, smoked).Loft(rings, {.cap_start = false});
}

void AddRoofLamps(Bodywork& work) {
    const CabLines& lines = work.lines;
    const double y = std::min(lines.size.header + 0.25, lines.Eaves() + 0.07);
    for (const double x : {0.5, 0.68}) {
        const Outline lamp = Moved(RoundedRectangleOutline({0.15, 0.06}, 0.025, 1), {x * lines.size.half_width, y});
        // An outline seen from the front has no depth; AheadOf keeps the lamp to the part of the
        // cab before the door's back edge.
        Draw(work.body.trim, lines.cab.Raised(Zone::FromFront(lamp).AheadOf(lines.DoorBack()), 0.015),
             coat::kGlossBlack);
        Draw(work.body.trim,
             lines.cab.Within(Zone::FromFront(Inset(lamp, 0.012)).AheadOf(lines.DoorBack())).Lifted(0.015 + kDecal),
             work.family.bonnet ? coat::kAmberLens : coat::kClearLens);
    }
}

void AddSpoiler(Bodywork& work) {
    const CabLines& lines = work.lines;
    // A roof at 3.0 gets the full 0.75 and a top of 3.75; one at 3.5 is held to 3.98.
    const double roof = lines.size.roof, top = std::min(kTallest, roof + 0.75), base = lines.Eaves() - 0.02;
    const double front = work.family.bonnet ? lines.DoorBack() + 0.1 : lines.FrontAt(roof) - 0.38;
    // With deflectors the hood reaches 0.3 behind the cab, the length of their topmost slice, so
    // keep the two in step.
    const double back = work.family.CabBack() - (work.family.Has(Fitting::kDeflectors) ? kDeflectorLength - 0.06 : 0);
    const double half_width = lines.HalfWidthAt(base);
    const auto station = [&](double along, double risen, double narrower) {
        // Its foot follows the roof's edge, so that nothing of it hangs into the cab.
        const double foot = Lerp(base, roof - 0.07, InverseLerp(0, 0.12, narrower));
        // The narrower a station, the higher its foot: 0.1 narrower puts it 0.83 of the way from
        // `base` to just under the roof.
        return Station{Lerp(front, back, along), half_width - narrower, foot, Lerp(roof, top, risen), 0.16};
    };
    const Shell hood = LyingHull({station(0, 0.03, 0.22), station(0.35, 0.52, 0.1), station(0.62, 0.8, 0.03),
                                  station(0.82, 0.93, 0), station(1, 1, 0)},
                                 0.2);
    const Zone under_crown = Zone::FromFront(OutlineBetween({-1, 0}, {0.55, roof - 0.028}));
    Draw(work.body.paint, hood.Without(under_crown), coat::kPaint);
    const double bulkhead = work.family.CabBack() + 0.1;
    // Behind the bulkhead the hood is open to view from the back, so it is drawn again facing
    // inwards. The extra 0.05 runs past the bulkhead to leave no gap.
    Draw(work.body.paint, hood.Within(Zone().Behind(bulkhead + 0.05)).InsideOut(), coat::kPaint.Shaded(0.6));
    Ring wall{{0, base, bulkhead}};
    const double side = hood.RightAt({bulkhead, roof}).position.x;
    // Goes over the top from the side to the middle, with points crowded at the rounded shoulder;
    // the last inset equals `side`, which gives x = 0.
    for (const double inset : {0.01, 0.05, 0.16, side / 2, side})
        wall.emplace_back(side - inset, hood.TopAt({side - inset, bulkhead}).position.y, bulkhead);
    // Goes in second, so that the ring runs along the foot from the middle to the side before it
    // climbs.
    wall.insert(wall.begin() + 1, {side, base, bulkhead});
    Use(work.body.paint, coat::kPaint.Shaded(0.62)).Polygon(wall, -kForward);
    for (const double x : {0.3, 0.8})
        Use(work.body.trim, coat::kFrame)
            .Beam({x, roof - 0.06, bulkhead}, {x, top - 0.1, back + 0.06}, {0.035, 0.035}, kNoCaps);
}

void AddDeflectors(Bodywork& work) {
    const CabLines& lines = work.lines;
    const double back = work.family.CabBack();
    std::vector<Ring> blade;
    Ring edge;
    // The loft joins slices in the order they are added, so the calls below must go from the
    // bottom up. Each takes its x from the cab's side at that height, and `edge` gets a point per
    // slice for the rubber lip.
    const auto add_slice = [&](double y, double length) {
        const double x = lines.HalfWidthAt(y) - 0.012;
        blade.push_back({{x - 0.004, y, back + 0.12},
                         {x + 0.012, y, back - length},
                         {x - 0.02, y, back - length},
                         {x - 0.07, y, back + 0.05}});
        edge.emplace_back(x - 0.002, y, back - length);
    };
    add_slice(1.06, 0.12);
    add_slice(1.4, kDeflectorLength);
    add_slice(lines.size.belt, kDeflectorLength);
    add_slice(lines.size.header, kDeflectorLength);
    add_slice(lines.Eaves() + 0.02, kDeflectorLength - 0.06);
    Use(work.body.paint, coat::kPaint).Loft(blade);
    Use(work.body.trim, coat::kRubber).Tube(edge, 0.024, 4);
}

void AddStack(Bodywork& work) {
    const CabLines& lines = work.lines;
    // Only a sleeper with a bonnet carries the stack outside its wall, by the door's back edge;
    // others have it behind the cab.
    const bool beside_cab = work.family.bonnet && IsSleeper(work.family);
    const Vec3 foot = beside_cab ? Vec3{lines.size.half_width + 0.1, 0.85, lines.DoorBack() - 0.18}
                                 : Vec3{0.92, 1.0, work.family.CabBack() - 0.18};
    // With a roof of 3.3 a stack beside the cab would reach 4.25 and is held to 4.1; one behind it
    // stops at 3.7.
    const double top = std::min(kTallest + 0.12, lines.size.roof + (beside_cab ? 0.95 : 0.4));
    const Vec3 bend{foot.x, top - 0.14, foot.z}, outlet = bend + Vec3{0.04, 0.14, -0.14};
    const bool bright = work.family.Has(Fitting::kChrome);
    MeshBuilder& trim = work.body.trim;
    Use(trim, bright ? coat::kChrome : coat::kSteel)
        .Tube(RoundedPath({foot, bend, outlet}, 0.12, 2), 0.07, 10, kNoCaps);
    Use(trim, coat::kHollow).Disc(outlet, outlet - bend, 0.068, 10);
    Use(trim, bright ? coat::kAluminium : coat::kFrame).Cylinder(foot + kUp * 0.35, foot + kUp * 1.5, 0.11, 10);
    work.places.AddPair("ref_smokeexhaust_1", "ref_smokeexhaust_0", {outlet, LookRotation(outlet - bend)});
}

void AddHorn(Bodywork& work) {
    const CabLines& lines = work.lines;
    const Vec3 mouth{lines.HalfWidthAt(lines.size.roof) - 0.3, lines.size.roof + 0.06,
                     lines.FrontAt(lines.size.roof) - lines.size.bow - 0.36};
    const auto pen = work.body.trim.At(mouth);
    Use(work.body.trim, coat::kChrome)
        .Lathe({{0, -0.6}, {0.045, -0.58}, {0.018, -0.5}, {0.03, -0.12}, {0.075, 0}, {0, -0.05}}, 8, Axis::kZ);
    work.body.trim.Box({0, -0.06, -0.2}, {0.02, 0.1, 0.04}, {Face::kTop, Face::kBottom});
}

void AddWing(Bodywork& work) {
    const double y = work.lines.size.roof + 0.3, z = work.family.CabBack() + 0.1,
                 span = work.lines.size.half_width - 0.04;
    const Outline aerofoil{{0.3, -0.03}, {0.22, 0.02}, {-0.05, 0.05}, {-0.3, 0.13}, {-0.05, -0.02}, {0.2, -0.06}};
    Use(work.body.trim, coat::kGlossBlack)
        .Extrude(Moved(aerofoil, {z, y}), Axis::kX, 0, span)
        .Beam({0.55, y - 0.36, z + 0.3}, {0.55, y, z + 0.05}, {0.025, 0.16}, kNoCaps);
    Use(work.body.paint, coat::kPaint)
        .Extrude(Moved(Rounded({{0.36, -0.14}, {0.2, 0.1}, {-0.38, 0.22}, {-0.3, -0.14}}, 0.05, 1), {z, y}), Axis::kX,
                 span, span + 0.025);
}

// A sleeper's wall is stiffened by pressings; a day cab has a window there.
void AddBackWall(Bodywork& work) {
    const CabLines& lines = work.lines;
    const auto panel = [&](double bottom, double top, double margin) {
        const double half_width = lines.size.half_width - margin;
        return Zone::FromBack(Rounded(TaperedOutline(bottom, top, half_width, half_width - 0.02), 0.08, 1))
            .Behind(work.family.CabBack() + 0.1);
    };
    Draw(work.body.trim, lines.cab.Raised(panel(0.9, 1.42, 0.3), 0.02), coat::kPlastic);
    if (!IsSleeper(work.family)) {
        Draw(work.body.trim, lines.cab.Raised(panel(lines.size.belt + 0.12, lines.size.header - 0.08, 0.62), 0.008),
             coat::kGlossBlack);
        return;
    }
    // Pressings 0.22 high leave gaps of 0.12. With the belt at 1.9 and the eaves at 3.0 they start
    // at 1.96, 2.30 and 2.64; a fourth would pass the eaves.
    for (double y = lines.size.belt + 0.06; y + 0.26 < lines.Eaves(); y += 0.34)
        Draw(work.body.paint, lines.cab.Raised(panel(y, y + 0.22, 0.3), 0.03), coat::kPaint.Shaded(0.92));
}

// The engine breathes through it, high above the spray.
void AddSnorkel(Bodywork& work) {
    constexpr double kFoot = 1.1;
    constexpr int kLouvres = 4;
    const double top = std::min(work.lines.size.header + 0.1, work.lines.Eaves());
    MeshBuilder& trim = work.lone_trim;
    // The origin is the snorkel's top, so heights run down from it: with `top` at 2.9 the duct is
    // 1.8 tall about -0.9 and ends at 1.1.
    const auto pen = trim.At({0.74, top, work.family.CabBack()});
    Use(trim, coat::kPlastic)
        .BevelledBox({0, (kFoot - top) / 2, -0.09}, {0.24, top - kFoot, 0.16}, 0.05)
        .BevelledBox({-0.04, -0.16, -0.11}, {0.42, 0.42, 0.22}, 0.06);
    for (int louvre = 0; louvre < kLouvres; ++louvre)
        Use(trim, coat::kHollow).Plate({-0.04, -0.28 + 0.075 * louvre, -0.223}, {0.28, 0.035}, Face::kBack);
}

// The lines that feed a trailer, with a handrail and a lamp to couple them by.
void AddCouplingGear(Bodywork& work) {
    constexpr double kRack = 1.85, kRailX = -0.86, kRailFoot = 1.45, kRailTop = 2.2;
    constexpr Color kLines[] = {Color::Hex(0xd8241c), Color::Hex(0x202226), Color::Hex(0xf0c020)};
    MeshBuilder& trim = work.lone_trim;
    const auto on_wall = trim.At({0, 0, work.family.CabBack()});
    const Ring rail{{kRailX, kRailFoot, 0}, {kRailX, kRailFoot, -0.1}, {kRailX, kRailTop, -0.1}, {kRailX, kRailTop, 0}};
    Use(trim, coat::kAluminium).Tube(RoundedPath(rail, 0.06, 1), 0.016, 5, kNoCaps);
    Use(trim, coat::kFrame).BevelledBox({-0.08, kRack, -0.04}, {0.72, 0.1, 0.1}, 0.02);
    double x = -0.32;
    for (const Color& line : kLines) {
        // The second point is at 0.6 of the line's x, which draws the three together: -0.32, -0.08
        // and 0.16 become -0.192, -0.048 and 0.096.
        AddCoiledLine(trim.Surface(line, finish::kEnamel), {x, kRack, -0.08}, {0.6 * x, 1.06, -0.62}, 0.14);
        x += 0.24;
    }
    const auto backwards = trim.At({kRailX, kRailTop + 0.2, -0.09}, 180);
    AddRoundLamp(trim, {}, 0.07);
}

void AddRoofHatch(Bodywork& work) {
    const double front = work.lines.FrontAt(work.lines.size.roof) - 0.62;
    const Outline hatch = Rounded(OutlineBetween({-0.36, front - 0.5}, {0.36, front}), 0.07, 1);
    // From above the outline also covers whatever lies beneath, so the band keeps the hatch to the
    // surface over the eaves.
    Draw(work.body.trim, work.lines.cab.Within(Zone::Band(work.lines.Eaves(), 5)).Raised(Zone::FromAbove(hatch), 0.025),
         coat::kGlossBlack);
}

}  // namespace

void AddFittings(Bodywork& work) {
    // A fitting built by a function of its own needs a row here, or the loop below passes it by.
    constexpr std::pair<Fitting, void (*)(Bodywork&)> kFitters[] = {
        {Fitting::kVisor, AddVisor},     {Fitting::kRoofLamps, AddRoofLamps},
        {Fitting::kSpoiler, AddSpoiler}, {Fitting::kDeflectors, AddDeflectors},
        {Fitting::kStacks, AddStack},    {Fitting::kHorns, AddHorn},
        {Fitting::kWing, AddWing}};
    for (const auto& [fitting, fit] : kFitters)
        if (work.family.Has(fitting)) fit(work);
    // The spoiler's hood covers the place where the hatch would be.
    if (!work.family.Has(Fitting::kSpoiler)) AddRoofHatch(work);
    if (!work.family.bonnet) AddSnorkel(work);
    AddBackWall(work);
    AddCouplingGear(work);
}

}  // namespace fw
