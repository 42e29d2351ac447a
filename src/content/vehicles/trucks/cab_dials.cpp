/*
 * Paints the instrument panel as one picture and sets separate needles and lamps in front of it.
 * The Dial constants give place, size and sweep to the painter, to the needles and to the two
 * functions that return degrees per unit, so marks and needles agree as long as all of them read
 * the same constants. Places are converted to pixels for painting only; the parts keep their
 * metres.
 */
#include "content/vehicles/trucks/cab_dials.h"

#include "content/shapes/canvas.h"
#include "content/vehicles/parts/coats.h"
#include "content/vehicles/parts/shell.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/art.h"

namespace fw {
namespace {

// Places are in metres from the middle of the panel, y up. Angles are clockwise from straight up.
struct Dial {
    // Also the name of the needle's mesh in the blueprint.
    const char* needle;
    Vec2 center;
    double radius;
    // Degrees from one end of the scale to the other, split evenly about straight up: 240 runs
    // from -120 to 120.
    double sweep;
};
constexpr Dial kSpeedometer{"kmh", {-0.13, 0}, 0.08, 240};
constexpr Dial kTachometer{"trm", {0.13, 0}, 0.08, 240};
constexpr Dial kFuelGauge{"fuel", {0, -0.072}, 0.042, 90};
constexpr int kTopRpm = 3000;

constexpr double kPixelsPerMetre = 1800;
constexpr Color kMarks = Color::Hex(0xeef2f6), kWarning = Color::Hex(0xf03828), kThrifty = Color::Hex(0x38c860);

// Picks the scale with a little room above the top speed: 110 gives 120, 140 gives 160, and
// anything over 155 gives 240.
int TopOfSpeedScale(const TruckFamily& family) {
    const double top_speed = family.TopSpeedKmh();
    return top_speed <= 115 ? 120 : top_speed <= 155 ? 160 : 240;
}

Color Backlight(const TruckFamily& family) {
    const bool is_old = family.dash_style == DashStyle::kClassic || family.lamp_style == LampStyle::kSquare;
    return is_old ? Color::Hex(0xf0a840) : Color::Hex(0x48b4f0);
}

// Flips y, since pixels count downwards, and moves the origin to the corner. The speedometer's
// centre lands 234 pixels left of the middle.
Vec2 ToPixels(const Vec2& place) { return (place * Vec2{1, -1} + kInstrumentPanelSize / 2) * kPixelsPerMetre; }

// Draws one dial in shares of its scale, where 0 is the start and 1 the end, so callers divide a
// value by the top of the scale. It keeps references to the canvas and the dial, and both must
// outlive it.
class DialPainter {
public:
    DialPainter(Canvas& canvas, const Dial& dial)
        : canvas_(canvas), dial_(dial), center_(ToPixels(dial.center)), radius_(dial.radius * kPixelsPerMetre) {}

    void Face(const Color& backlight, std::string_view unit) {
        canvas_.Circle(center_, radius_)
            .Fill(Ink::Radial(center_, radius_, {{0.55, Color::Hex(0x0c0e12)}, {1, Lerp(kBlack, backlight, 0.3)}}));
        canvas_.Circle(center_, radius_)
            .Stroke(Ink::Linear(At(0.5, 1), center_ + Vec2{0, radius_}, kMarks, Color::Hex(0x50555c)), 6);
        canvas_.Text(unit, center_ + Vec2{0, 0.62 * radius_}, {.size = 19, .font = Font::kMedium}).Fill(backlight);
    }
    void Band(double from, double to, const Color& color) {
        // Arcs are measured from the right and the dial's angles from the top, hence the 90
        // degrees.
        canvas_.Arc(center_, 0.9 * radius_, AngleOf(from) - 90, AngleOf(to) - 90).Stroke(color, 0.09 * radius_);
    }
    void Ticks(int steps, double length, double width) {
        for (int step = 0; step <= steps; ++step)
            canvas_.Line(At(1.0 * step / steps, 0.95), At(1.0 * step / steps, 0.95 - length)).Stroke(kMarks, width);
    }
    // The top must be a multiple of the step for the numbers to sit on their ticks. With 120 and
    // 20 there are 6 intervals, 7 numbers and 24 small divisions.
    void Numbers(int top, int step) {
        Ticks(top / step, 0.14, 5);
        Ticks(top / step * 4, 0.07, 2);
        for (int value = 0; value <= top; value += step)
            canvas_.Text(std::to_string(value), At(1.0 * value / top, 0.62), {.size = 27}).Fill(kMarks);
    }
    Vec2 At(double along, double out) const {
        const double angle = Radians(AngleOf(along));
        return center_ + Vec2{std::sin(angle), -std::cos(angle)} * (out * radius_);
    }

private:
    // Half way gives 0, straight up; on a sweep of 240, a quarter gives -60.
    double AngleOf(double along) const { return (along - 0.5) * dial_.sweep; }

    Canvas& canvas_;
    const Dial& dial_;
    Vec2 center_;
    double radius_;
};

Image PaintDials(const TruckFamily& family) {
    const Color backlight = Backlight(family);
    const Vec2i size(kInstrumentPanelSize * kPixelsPerMetre);
    Canvas canvas(size.x, size.y,
                  family.dash_style == DashStyle::kClassic ? family.fascia.Shaded(0.7) : Color::Hex(0x101114));

    DialPainter speed(canvas, kSpeedometer), revs(canvas, kTachometer), fuel(canvas, kFuelGauge);
    speed.Face(backlight, "km/h");
    // The widest scale is numbered in steps of 40, which keeps it to seven numbers.
    speed.Numbers(TopOfSpeedScale(family), TopOfSpeedScale(family) > 160 ? 40 : 20);
    revs.Face(backlight, "rpm × 100");
    // Bands come before the numbers, so that the ticks stay visible on top of them.
    revs.Band(1000.0 / kTopRpm, 1600.0 / kTopRpm, kThrifty);
    revs.Band(2400.0 / kTopRpm, 1, kWarning);
    revs.Numbers(kTopRpm / 100, 5);
    fuel.Band(0, 0.15, kWarning);
    fuel.Ticks(4, 0.2, 3);
    canvas.Icon("local_gas_station", fuel.At(1, 1) + Vec2{0, 36}, 26).Fill(backlight);

    // Filling uses up the outline, so it is laid afresh for the border. The box spans heights from
    // 0.052 down to -0.02, which takes in the digital speed and gear added in AddInstruments.
    const auto display = [&]() -> Canvas& {
        return canvas.RoundedRect(ToPixels({-0.044, 0.052}), Vec2{0.088, 0.072} * kPixelsPerMetre, 10);
    };
    display().Fill(Lerp(kBlack, backlight, 0.16));
    display().Stroke(backlight.Shaded(0.6), 2);
    return canvas.ToImage();
}

// A needle's +z points at the driver, so that a growing angle turns it clockwise.
void AddNeedle(Blueprint& panel, const Dial& dial, double rest_angle) {
    const double length = 0.86 * dial.radius, hub = 0.14 * dial.radius;
    MeshBuilder mesh;
    mesh.Surface(Color::Hex(0xff4a28), finish::kLamp)
        .Polygon(RingAtZ(TaperedOutline(-0.2 * length, length, 0.003, 0.001), 0), kForward);
    Use(mesh, coat::kPlastic).Disc({0, 0, 0.002}, kForward, hub);
    // The mount holds the place and the half turn, and the mesh holds the resting angle alone, so
    // the needle turns about its hub.
    Blueprint& mount = panel.Add("needle_mount", {{dial.center, -0.004}, Yaw(180)});
    mount.AddMesh(dial.needle, mesh.Take(), VehicleMaterial("led_light")).pose.rotation = Euler(0, 0, rest_angle);
}

}  // namespace

// Uses the scale that was painted: 240 degrees over 120 km/h gives 2 degrees for each.
double SpeedometerDegreesPerKmh(const TruckFamily& family) { return kSpeedometer.sweep / TopOfSpeedScale(family); }
// Gives 0.8 degrees, so 1500 rpm, or 150 tens, turns the needle by 120 degrees to the middle.
double TachometerDegreesPerTenRpm() { return 10 * kTachometer.sweep / kTopRpm; }

void AddInstruments(Blueprint& panel, const TruckFamily& family) {
    constexpr Color kUnlitDials{0.78, 0.78, 0.78};
    const auto dials = MakeMaterial({.shader = Shader::kDiffuse,
                                     .color = kUnlitDials,
                                     .texture = std::make_shared<Texture>(PaintDials(family), TextureWrap::kClamp)});
    MeshBuilder face;
    panel.AddMesh("gauges",
                  face.Surface(kWhite, {.gloss = 0, .glow = 150}).Plate({}, kInstrumentPanelSize, Face::kBack).Take(),
                  dials);
    // Speed and revs rest at the start of their scales, while the fuel needle's 0 is the middle of
    // its own.
    AddNeedle(panel, kSpeedometer, -kSpeedometer.sweep / 2);
    AddNeedle(panel, kTachometer, -kTachometer.sweep / 2);
    AddNeedle(panel, kFuelGauge, 0);

    // Negative z is towards the driver, which puts the lamps just in front of the painted face.
    constexpr double kLampRow = 0.072, kProud = -0.003;
    panel.AddPair("int_blink_l", "int_blink_r", {{0.056, kLampRow, kProud}});
    panel.AddPair("int_low_beam", "int_high_beam", {{0.018, kLampRow, kProud}});
    panel.Add("int_digital_speed", {{0, 0.032, kProud}});
    panel.Add("int_digital_gear", {{0, -0.002, kProud}}).scale = Vec3{0.8};
}

}  // namespace fw
