#include "content/scenery/atlas/foliage.h"

#include "content/scenery/atlas/painters.h"
#include "content/scenery/palette.h"

namespace fw {
namespace {

constexpr int kCardPixels = 256;
constexpr int kColumns = 4, kRows = 2;
constexpr Color kNeedles = Color::Hex(0x3f6c3e);

Vec2 InDisc(Random& random, double radius) {
    const double angle = random.Real(0, kTau);
    return radius * std::sqrt(random.Unit()) * Vec2{std::cos(angle), std::sin(angle)};
}

// A tuft of leaves, lit from above.
void DrawTuft(Canvas& canvas, Random& random, const Vec2& middle, double radius, double leaf, double light) {
    constexpr int kLeaves = 34;
    canvas.Circle(middle, radius * 0.72).Fill(Grey(light * 0.68));
    for (int i = 0; i < kLeaves; ++i) {
        const Vec2 offset = InDisc(random, radius);
        canvas.Push().Move(middle + offset).Turn(random.Real(0, 180)).Ellipse({}, {leaf, leaf * 0.55});
        canvas.Fill(Grey(light * (random.Real(0.76, 0.92) - 0.14 * offset.y / radius))).Pop();
    }
}

void DrawLeaves(Canvas& canvas, Random& random, int tufts, double spread, double tuft_radius, double shade_below) {
    for (int i = 0; i < tufts; ++i) {
        const Vec2 offset = InDisc(random, spread);
        const double light = Lerp(0.8, 1.05, static_cast<double>(i) / tufts) - shade_below * (offset.y + 0.3);
        DrawTuft(canvas, random, 0.5 + offset, tuft_radius, tuft_radius * 0.26, light);
    }
}

// Sprigs that hang from a tip and fan out downwards.
void DrawSprigs(Canvas& canvas, Random& random, const Vec2& tip, const Vec2& extent, int count, bool snowy) {
    canvas.Polygon({tip, tip + extent * Vec2{0.4, 0.78}, tip + extent * Vec2{-0.4, 0.78}}).Fill(kNeedles.Shaded(0.6));
    for (int i = count; i > 0; --i) {
        const double down = 0.84 * std::sqrt(static_cast<double>(i) / count), across = random.Real(-0.5, 0.5);
        const Vec2 root = tip + extent * Vec2{across * down, down};
        const Vec2 end = root + extent * Vec2{across * 0.12, random.Real(0.07, 0.16)};
        const bool white = snowy && down < 0.78 && random.Chance(0.7);
        canvas.Polygon(
            {root - Vec2{0.03 * extent.x, 0}, end, root + Vec2{0.03 * extent.x, 0}, root - Vec2{0, 0.05 * extent.y}});
        canvas.Fill(white ? palette::kFreshSnow.Shaded(random.Real(0.82, 1))
                          : kNeedles.Shaded(random.Real(0.6, 0.9) + 0.4 * down));
    }
}

void DrawFir(Canvas& canvas, Random& random, bool snowy) {
    constexpr int kTiers = 6;
    canvas.Rect({0.475, 0.8}, {0.05, 0.2}).Fill(Color::Hex(0x4a382a));
    for (int tier = kTiers - 1; tier >= 0; --tier)
        DrawSprigs(canvas, random, {0.5, 0.01 + 0.115 * tier}, {0.3 + 0.15 * tier, 0.22 + 0.028 * tier}, 70, snowy);
}

void DrawCard(Canvas& canvas, Foliage foliage, Random& random) {
    switch (foliage) {
        case Foliage::kSpray: return DrawLeaves(canvas, random, 34, 0.37, 0.1, 0.1);
        case Foliage::kCrown: return DrawLeaves(canvas, random, 110, 0.41, 0.07, 0.4);
        case Foliage::kBough:
        case Foliage::kSnowyBough:
            return DrawSprigs(canvas, random, {0.5, 0}, {1.15, 1}, 260, foliage == Foliage::kSnowyBough);
        case Foliage::kFir:
        case Foliage::kSnowyFir: return DrawFir(canvas, random, foliage == Foliage::kSnowyFir);
        case Foliage::kBark: canvas.Flood(Grey(0.85)).Scale({1, 3}).Noise(0.35, 0.04); return;
        case Foliage::kDenseLeaves: return DrawLeaves(canvas.Flood(Grey(0.55)), random, 130, 0.7, 0.07, 0);
    }
}

Vec2 CornerOf(int card) { return Vec2(card % kColumns, card / kColumns); }

}  // namespace

UvRect UvOf(Foliage foliage) {
    constexpr double kMargin = 0.01;
    const Vec2 corner = CornerOf(static_cast<int>(foliage)), cards(kColumns, kRows);
    return {(corner + kMargin) / cards, (corner + 1.0 - kMargin) / cards};
}

Image PaintFoliage() {
    Canvas canvas(kColumns * kCardPixels, kRows * kCardPixels);
    Random random;
    for (int card = 0; card < kColumns * kRows; ++card) {
        canvas.Push().Scale(Vec2(kCardPixels)).Move(CornerOf(card)).Rect({}, {1, 1}).Clip();
        DrawCard(canvas, static_cast<Foliage>(card), random);
        canvas.Pop();
    }
    return canvas.ToImage();
}

}  // namespace fw
