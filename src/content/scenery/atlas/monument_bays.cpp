// The bays, clocks and windows of landmarks. A bay is 1 wide and 1.5 high.
#include "content/scenery/atlas/painters.h"

namespace fw {
namespace {

constexpr Color kOpening = Color::Hex(0x2c3038);
constexpr Color kCandlelight = Color::Hex(0x70481c);

void DrawBayWall(Easel& easel) {
    LayCourses(easel, {0.25, 0.125}, Grey(0.88), Grey(0.78), 0.04);
    for (const double x : {0.0, 0.9}) Fill(easel.day, {{x, 0}, {0.1, 1.5}}, Grey(0.98));
    for (const double x : {0.1, 0.87}) Fill(easel.day, {{x, 0}, {0.03, 1.5}}, Shadow(0.25));
    Fill(easel.day, {{0, 0.09}, {1, 0.05}}, Shadow(0.35));
    Fill(easel.day, {{}, {1, 0.09}}, kWhite);
}

template <typename Trace>
void DrawOpening(Easel& easel, Trace trace) {
    trace(easel.day).Stroke(kWhite, 0.09);
    trace(easel.day).Fill(Ink::Linear({0, 0.2}, {0, 1.5}, kOpening, kOpening.Shaded(1.7)));
    trace(easel.night).Fill(kCandlelight);
}

void DrawSpokes(Canvas& canvas, int count, double from, double to) {
    for (int i = 0; i < count; ++i) {
        const Vec2 direction{std::sin(kTau * i / count), std::cos(kTau * i / count)};
        canvas.Line(0.5 + direction * from, 0.5 + direction * to);
    }
}

}  // namespace

void PaintGothicBay(Easel& easel) {
    DrawBayWall(easel);
    DrawOpening(easel, [](Canvas& canvas) -> Canvas& {
        canvas.MoveTo({0.29, 1.35}).LineTo({0.29, 0.6}).CurveTo({0.29, 0.45}, {0.38, 0.32}, {0.5, 0.24});
        return canvas.CurveTo({0.62, 0.32}, {0.71, 0.45}, {0.71, 0.6}).LineTo({0.71, 1.35}).Close();
    });
    easel.day.Line({0.5, 0.6}, {0.5, 1.35}).Circle({0.5, 0.5}, 0.1).Stroke(Grey(0.9), 0.035);
}

void PaintArcadeBay(Easel& easel) {
    DrawBayWall(easel);
    DrawOpening(easel, [](Canvas& canvas) -> Canvas& {
        return canvas.MoveTo({0.22, 1.5}).Arc({0.5, 0.55}, 0.28, 180, 360).LineTo({0.78, 1.5}).Close();
    });
}

void PaintPalaceBay(Easel& easel) {
    DrawBayWall(easel);
    const Pane window{{0.31, 0.45}, {0.38, 0.78}};
    Fill(easel.day, window.Grown(0.05), kWhite);
    Glaze(easel, window, true);
    DrawGlazingBars(easel, window, {2, 3}, kWhite, 0.02);
    easel.day.Polygon({{0.22, 0.37}, {0.5, 0.23}, {0.78, 0.37}})
        .Fill(kWhite)
        .Rect({0.22, 0.37}, {0.56, 0.03})
        .Fill(Shadow(0.4));
}

void PaintClock(Easel& easel) {
    const Color gilt = Color::Hex(0xc9a24a), dial = Color::Hex(0xfaf3dc);
    easel.day.Flood(Grey(0.85))
        .Rect({0.05, 0.05}, {0.9, 0.9})
        .Stroke(gilt, 0.04)
        .Circle(easel.Middle(), 0.43)
        .Fill(gilt);
    for (Canvas* canvas : {&easel.day, &easel.night}) {
        DrawSpokes(canvas->Circle(easel.Middle(), 0.38).Fill(dial), 12, 0.27, 0.35);
        canvas->Stroke(kOpening, 0.03)
            .MoveTo({0.35, 0.4})
            .LineTo(easel.Middle())
            .LineTo({0.73, 0.33})
            .Stroke(kOpening, 0.04, true);
    }
}

void PaintRoseWindow(Easel& easel) {
    const Ink glass = Ink::Radial(easel.Middle(), 0.42, Color::Hex(0x9c4454), Color::Hex(0x2c4078));
    easel.day.Flood(Grey(0.86));
    for (Canvas* canvas : {&easel.day, &easel.night}) {
        DrawSpokes(canvas->Circle(easel.Middle(), 0.42).Fill(glass), 12, 0.1, 0.42);
        for (const double radius : {0.1, 0.29, 0.43}) canvas->Circle(easel.Middle(), radius);
        canvas->Stroke(canvas == &easel.day ? kWhite : kBlack, 0.03);
    }
}

}  // namespace fw
