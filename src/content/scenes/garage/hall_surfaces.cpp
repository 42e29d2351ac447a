// Floor, walls and sign. The canvases are scaled to metres.
#include "content/scenes/garage/hall.h"
#include "content/shapes/canvas.h"

namespace fw::hall {
namespace {

constexpr double kStageRadius = 5.1;
// Written into every pixel by PaintFloor. It sets how strongly the reflection shows where the
// floor is blended.
constexpr double kFloorOpacity = 0.87;

void PaintSlabs(Canvas& canvas) {
    constexpr double kSlab = 2;
    canvas.Flood(Ink::Radial({}, kHalfSide * 1.25,
                             {{0, Color::Hex(0x6a7280)}, {0.45, Color::Hex(0x424956)}, {1, Color::Hex(0x1d222c)}}));
    canvas.Noise(0.035, 0.5);
    // Thirteen lines each way go into one path and are stroked together, so the crossings do not
    // come out darker.
    for (double at = -kHalfSide; at <= kHalfSide; at += kSlab)
        canvas.Line({at, -kHalfSide}, {at, kHalfSide}).Line({-kHalfSide, at}, {kHalfSide, at});
    canvas.Stroke(kBlack.WithAlpha(0.3), 0.03);

    const double walkway = kHalfSide - 2.2;
    canvas.Rect(Vec2(-walkway), Vec2(2 * walkway)).Stroke(kAmber.WithAlpha(0.6), 0.14);
}

void PaintStage(Canvas& canvas) {
    constexpr int kTicks = 72;
    canvas.Circle({}, kStageRadius).Fill(Ink::Radial({}, kStageRadius, Color::Hex(0x858d9b), Color::Hex(0x59616e)));
    canvas.Circle({}, kStageRadius).Stroke(kNavy, 0.42).Circle({}, kStageRadius + 0.06).Stroke(kAmber, 0.09);
    // A tick every 5 degrees, from 4.6 to 4.8, just inside the dark ring. Pop undoes each turn
    // before the next, and one stroke afterwards draws them all.
    for (int tick = 0; tick < kTicks; ++tick)
        canvas.Push().Turn(360.0 * tick / kTicks).Line({0, kStageRadius - 0.5}, {0, kStageRadius - 0.3}).Pop();
    canvas.Stroke(kWhite.WithAlpha(0.3), 0.04);
}

// What light from all round leaves dark under any of the trucks.
void PaintShade(Canvas& canvas) {
    constexpr Vec2 kReach{2.1, 4.2};
    // The heading is the one the truck is spawned with, so the shade lies under it. The scale
    // turns a unit circle into an ellipse, and the fill must come before Pop for its gradient to
    // be stretched likewise.
    canvas.Push().Turn(kTruckHeading).Scale(kReach).Circle({}, 1);
    // Full darkness holds out to 0.45 of the way and then fades to nothing at the rim, so no edge
    // is seen.
    canvas.Fill(Ink::Radial({}, 1, {{0.45, kBlack.WithAlpha(0.6)}, {1, kTransparent}})).Pop();
}

void PaintCladding(Canvas& canvas, double height) {
    constexpr double kRib = 0.3;
    canvas.Flood(Ink::Linear({}, {0, height}, Color::Hex(0x161c27), Color::Hex(0x394354)));
    for (const double x : {kBayWidth * 0.25, kBayWidth * 0.75}) {
        canvas.Push().Move({x, 1}).Scale({1.7, 4.6}).Circle({0, 0.42}, 1);
        canvas.Fill(Ink::Radial({0, 0.2}, 0.85, Color::Hex(0xc8d8f0).WithAlpha(0.36), kDaylight.WithAlpha(0))).Pop();
    }
    // The glow of the pillars' tubes, which stand on the bay's edges. It fades inwards over 1.2
    // from either side, the same on both, so that neighbouring bays join without a seam.
    for (const double x : {0.0, kBayWidth})
        canvas.Flood(
            Ink::Linear({x, 0}, {Lerp(x, kBayWidth / 2, 0.4), 0}, kDaylight.WithAlpha(0.13), kDaylight.WithAlpha(0)));
    // The bay's width is 20 ribs exactly, which lets the pattern run on from one bay to the next.
    for (double x = 0; x < kBayWidth; x += kRib) {
        canvas.Rect({x, 0}, {kRib * 0.2, height}).Fill(kBlack.WithAlpha(0.2));
        canvas.Rect({x + kRib * 0.6, 0}, {kRib * 0.1, height}).Fill(kWhite.WithAlpha(0.04));
    }
}

// Heights run downwards from the ceiling, so the dado starts at 8 - 2.7 = 5.3 and its stripe lies
// just above. It is painted after the cladding because it covers the cladding's lower end.
void PaintDado(Canvas& canvas, double top) {
    constexpr double kStripe = 0.16;
    canvas.Rect({0, top}, {kBayWidth, kDadoHeight})
        .Fill(Ink::Linear({0, top}, {0, kHeight}, kNavy.Shaded(1.35), kNavy.Shaded(0.55)));
    canvas.Rect({0, top - kStripe}, {kBayWidth, kStripe}).Fill(kAmber.Shaded(0.82));
}

}  // namespace

Image PaintFloor() {
    constexpr int kPixels = 1024;
    Canvas canvas(kPixels, kPixels);
    // After this, drawing is in metres from the middle of the hall, at 1024 / 24 or about 43
    // pixels to the metre.
    canvas.Scale(Vec2(kPixels / (2 * kHalfSide))).Move(Vec2(kHalfSide));
    PaintSlabs(canvas);
    PaintStage(canvas);
    PaintShade(canvas);
    Image picture = canvas.ToImage();
    // Done last and evenly, so that slabs, stage and shade all mirror alike whatever was painted
    // there.
    for (Color32& pixel : picture.pixels) pixel.a = UnitToByte(kFloorOpacity);
    return picture;
}

Image PaintWall() {
    constexpr double kPixelsPerMetre = 64;
    Canvas canvas(kBayWidth * kPixelsPerMetre, kHeight * kPixelsPerMetre);
    canvas.Scale(Vec2(kPixelsPerMetre));
    PaintCladding(canvas, kHeight - kDadoHeight);
    PaintDado(canvas, kHeight - kDadoHeight);
    return canvas.ToImage();
}

// The game's emblem, a coupling plate with the kingpin in its throat, and its name.
Image PaintSign() {
    constexpr int kHigh = 200;
    constexpr Vec2 kEmblem{100, 100};
    constexpr Lettering kName{.size = 78, .font = Font::kBlack, .align = Lettered::kFromLeft, .spacing = 0.03};
    Canvas canvas(kHigh * kSignAspect, kHigh);
    canvas.Circle(kEmblem, 100).Fill(Ink::Radial(kEmblem, 100, kAmber.WithAlpha(0.4), kAmber.WithAlpha(0)));
    // The arc sweeps 310 degrees and leaves a gap of 50. Stroked 26 wide about radius 58, it spans
    // 45 to 71 and stays clear of the pin.
    canvas.Arc(kEmblem, 58, 115, 425).Stroke(kAmber, 26, true).Circle(kEmblem, 19).Fill(kDaylight);
    canvas.Text("FIFTH", {200, 64}, kName).Fill(kDaylight).Text("WHEEL", {200, 136}, kName).Fill(kAmber);
    return canvas.ToImage();
}

}  // namespace fw::hall
