/*
 * Draws a truck's front lamps on the shell that carries them. A lamp style selects a table of
 * shapes in relative widths, which is stretched over the space between the grille or bonnet and
 * the outer edge of the front, then projected onto the curved skin. The constructor settles that
 * space first, since all later placing goes through it. One of two ways of drawing follows, and
 * the light points are added last from the same table.
 */
#include "content/vehicles/parts/running_gear.h"
#include "content/vehicles/trucks/bodywork.h"

namespace fw {
namespace {

// x runs from 0 at the inner edge of the space beside the grille to 1 at the outer; y is in metres from the middle.
struct LampDesign {
    // An x below 0 reaches inwards past the space, as the strip does from -1.5 to run in front of
    // the grille area.
    Outline housing;
    Outline signature;  // the line of the daytime running light
    Outline blinker;
    Vec2 low_beam, high_beam;
    double beam_radius;
    // Caps the width of the space. The outer edge stays put and the inner one moves.
    double widest;  // metres
};

// Square and round lamps share the design after the switch. Round ones take their beam positions
// from it but not its housing, signature or blinker outline.
LampDesign DesignOf(LampStyle style) {
    switch (style) {
        case LampStyle::kBlade:
            return {.housing = {{0, -0.13}, {0.92, -0.11}, {1, 0.19}, {0.06, 0.05}},
                    .signature = {{0.1, 0.025}, {0.93, 0.145}, {0.88, -0.02}},
                    .blinker = {{0.1, -0.11}, {0.86, -0.095}, {0.87, -0.07}, {0.1, -0.085}},
                    .low_beam = {0.62, 0.01},
                    .high_beam = {0.28, -0.025},
                    .beam_radius = 0.052,
                    .widest = 0.52};
        case LampStyle::kTower:
            return {.housing = {{0.1, -0.28}, {1, -0.24}, {1, 0.32}, {0, 0.2}},
                    .signature = {{0.14, 0.175}, {0.86, 0.26}, {0.86, -0.12}},
                    .blinker = {{0.22, -0.245}, {0.88, -0.215}, {0.88, -0.165}, {0.2, -0.19}},
                    .low_beam = {0.45, 0.08},
                    .high_beam = {0.45, -0.08},
                    .beam_radius = 0.066,
                    .widest = 0.3};
        case LampStyle::kStrip:
            return {.housing = {{-1.5, 0.02}, {0.2, -0.09}, {0.95, -0.09}, {1, 0.13}, {-1.5, 0.09}},
                    .signature = {{-1.5, 0.06}, {0.2, 0.07}, {0.95, 0.095}},
                    .blinker = {{0.8, -0.06}, {0.92, -0.06}, {0.93, 0.04}, {0.8, 0.04}},
                    .low_beam = {0.6, -0.015},
                    .high_beam = {0.33, -0.015},
                    .beam_radius = 0.045,
                    .widest = 0.55};
        case LampStyle::kSquare:
        case LampStyle::kRound: break;
    }
    return {.housing = OutlineBetween({0, -0.115}, {1, 0.115}),
            .signature = {{0.07, -0.085}, {0.76, -0.085}},
            .blinker = OutlineBetween({0.8, -0.085}, {0.96, 0.085}),
            .low_beam = {0.58, 0.015},
            .high_beam = {0.22, 0.015},
            .beam_radius = 0.07,
            .widest = 0.46};
}

class Headlamp {
public:
    explicit Headlamp(Bodywork& work)
        : work_(work), shell_(work.lines.wings), design_(DesignOf(work.family.lamp_style)) {
        const TruckFamily& family = work.family;
        const double height = family.lamp_height;
        // Lamps more than 10 cm below the grille may reach the middle, so that the widest measure
        // decides. Otherwise they keep 7 cm from the grille, measured 15 cm above the lamps.
        double beside = height + 0.1 < family.grille.bottom ? 0 : work.lines.GrilleHalfWidthAt(height + 0.15) + 0.07;
        if (family.bonnet) beside = family.bonnet->half_width + 0.03;
        const double outer = work.lines.WingHalfWidth() - 0.075;
        // With a bonnet the outer edge is 1.24 - 0.075 = 1.165. A blade lamp, at most 0.52 wide,
        // then starts at 0.645, but a bonnet edge at 0.8 pushes it out and leaves a width of
        // 0.365.
        origin_ = {std::max(beside, outer - design_.widest), height};
        width_ = outer - origin_.x;
    }

    // Behind a cover that is flush with the paint.
    void AddSunk() {
        constexpr double kDepth = 0.05;
        // Rounded after placing, so that the corner radius is in metres and is not squeezed with
        // the width.
        const Zone housing = work_.lines.OnFace(Rounded(Placed(design_.housing), 0.035, 1));
        work_.Recess(shell_, housing, kDepth, {Color::Hex(0x2c2f34), finish::kChrome});
        // The inlay lies 12 mm behind the glass and inside the 50 mm recess, which keeps the lit
        // shapes off both surfaces.
        const Shell cover = shell_.Within(housing), inlay = cover.Lifted(-0.012);
        Draw(work_.lamp_glass, cover, coat::kGlass);
        Draw(work_.body.trim, inlay.Within(work_.lines.OnFace(Placed(design_.blinker))), coat::kAmberLens);
        const Outline signature = Placed(design_.signature);
        // The signature is an open line: three points give two strokes, two points give one.
        for (std::size_t i = 1; i < signature.size(); ++i)
            Draw(work_.body.trim,
                 inlay.Within(work_.lines.OnFace(StrokeOutline(signature[i - 1], signature[i], 0.024))),
                 coat::kWhiteLed);
        for (const Vec2& beam : {design_.low_beam, design_.high_beam}) {
            const ShellPoint point = shell_.FrontAt(Placed(beam));
            // The lamp is drawn at the pen's origin, 26 mm behind the skin and facing along its
            // normal, so the pen has to live until the lamp is done.
            const auto pen = work_.body.trim.At({point.position - point.normal * 0.026, LookRotation(point.normal)});
            AddRoundLamp(work_.body.trim, {}, design_.beam_radius);
        }
    }

    // Standing out in their own rims.
    void AddRound() {
        // Both lamps go to one height and further out: 0.58 becomes 0.667 and 0.22 becomes 0.253.
        // Lens adds 2 cm and this line another 2, so they stand 4 cm proud.
        for (const Vec2& beam : {design_.low_beam, design_.high_beam})
            AddRoundLamp(work_.body.trim, Lens(beam * Vec2{1.15, 0}) + kForward * 0.02, 0.1);
        Use(work_.body.trim, coat::kAmberLens).Ellipsoid(Lens(BlinkerSpot()), {0.06, 0.035, 0.035}, 8);
    }

    void AddLampPoints() const {
        work_.places.AddPair("low_beam", "low_beam", {Lens(design_.low_beam)});
        work_.places.AddPair("high_beam", "high_beam", {Lens(design_.high_beam)});
        work_.places.AddPair("blinker_left", "blinker_right", {Lens(BlinkerSpot())});
    }

private:
    // Stretches x alone. With an origin of (0.645, 1) and a width of 0.52, the point (0.62, 0.01)
    // lands at (0.967, 1.01).
    Vec2 Placed(const Vec2& point) const { return origin_ + point * Vec2{width_, 1}; }
    Outline Placed(const Outline& outline) const { return Moved(Scaled(outline, {width_, 1}), origin_); }
    Vec3 Lens(const Vec2& point) const { return shell_.FrontAt(Placed(point)).position + kForward * 0.02; }
    // Round lamps have their blinker 18 cm below. For the others it is the middle of two opposite
    // corners, so a blinker outline needs its first and third points across from each other: the
    // blade's give (0.485, -0.09).
    Vec2 BlinkerSpot() const {
        return work_.family.lamp_style == LampStyle::kRound ? Vec2{0.7, -0.18}
                                                            : (design_.blinker[0] + design_.blinker[2]) / 2;
    }

    Bodywork& work_;
    const Shell& shell_;
    LampDesign design_;
    Vec2 origin_;
    double width_;
};

}  // namespace

void AddHeadlamps(Bodywork& work) {
    Headlamp lamp(work);
    if (work.family.lamp_style == LampStyle::kRound)
        lamp.AddRound();
    else
        lamp.AddSunk();
    lamp.AddLampPoints();
}

}  // namespace fw
