// The details of parked cars. Each is one unit high.
#include "content/scenery/atlas/painters.h"
#include "content/scenery/parked_car.h"

namespace fw {
namespace {

constexpr Color kTrim = Color::Hex(0x1a1c20);

}  // namespace

// Drawn in metres, from the ground under the car's middle with y up. The gradient is the sky's sheen on the paint.
void PaintCarSide(Easel& easel) {
    Canvas& side = easel.day;
    side.Flood(Ink::Linear(
        {}, {0, 1},
        {{0, kWhite}, {0.2, kWhite}, {0.26, Grey(0.8)}, {0.6, Grey(0.86)}, {0.68, Grey(0.55)}, {0.8, Grey(0.3)}}));
    side.Move({easel.Middle().x, 1}).Scale({easel.size.x / kParkedCarSize.z, -1 / kCarWaist});
    for (const double z : {-0.95, -0.1, 0.85}) side.Line({z, 0.3}, {z, 0.86});
    side.Stroke(Shadow(0.5), 0.016);
    for (const double z : {-0.85, 0.0}) side.RoundedRect({z, 0.69}, {0.18, 0.035}, 0.02).Fill(Shadow(0.6));
    for (const double z : {-kCarAxleZ, kCarAxleZ})
        side.Circle({z, kCarWheelRadius}, kCarWheelRadius + 0.06).Fill(kTrim);
}

// Two panes with a pillar between them.
void PaintCarGlass(Easel& easel) {
    easel.day.Flood(kTrim);
    for (const double x : {0.03, 1.05}) Glaze(easel, {{x, 0.05}, {0.92, 0.9}}, false);
}

// The nose, and then the tail.
void PaintCarEnd(Easel& easel) {
    const bool is_nose = easel.variant == 0;
    const Vec2 lamp{0.55, 0.4};
    easel.day.Flood(kTrim);
    for (double y = 0.12; is_nose && y < 0.5; y += 0.14)
        Fill(easel.day, {{0.65, y}, {easel.size.x - 1.3, 0.04}}, Grey(0.5));
    for (const double x : {0.02, easel.size.x - lamp.x - 0.02})
        easel.day.RoundedRect({x, 0.05}, lamp, 0.08)
            .Fill(Ink::Linear({}, {0, 0.45}, is_nose ? kWhite : Color::Hex(0xe83830),
                              is_nose ? Grey(0.6) : Color::Hex(0x801418)));
    Fill(easel.day, {{0.85, 0.6}, {easel.size.x - 1.7, 0.28}}, Grey(0.92));
    easel.day.Text("FW 204", {easel.Middle().x, 0.74}, {.size = 0.24, .max_width = easel.size.x - 1.8}).Fill(kTrim);
}

void PaintCarWheel(Easel& easel) {
    constexpr int kSpokes = 5;
    easel.day.Flood(kTrim).Circle(easel.Middle(), 0.31).Stroke(Grey(0.75), 0.05).Move(easel.Middle());
    for (int i = 0; i < kSpokes; ++i) easel.day.Turn(360.0 / kSpokes).Line({}, {0, 0.3}).Stroke(Grey(0.8), 0.1);
}

}  // namespace fw
