/*
 * Paints a box, a ring or an icon out of painter quads and glyphs, around the widget's centre with
 * y pointing down. The fill shortens a box or the sweep of a ring, while an icon is drawn whole
 * for any fill above 0. Rings and icons take the shorter side as their size, so they stay
 * undistorted in an oblong widget.
 */
#include "engine/ui/sprite.h"

#include "engine/ui/painter.h"

namespace fw::ui {
namespace {

constexpr Color kShadowColor{0, 0, 0, 0.4};
constexpr double kShadowDrop = 0.25;  // of its spread

}  // namespace

void Sprite::SetIcon(std::string_view name) {
    icon_ = RequireIcon(name);
    figure = Figure::kIcon;
}

void Sprite::PaintIn(Painter& painter, const Color& paint) const {
    // Written this way round so that a NaN draws nothing too.
    if (!(fill > 0)) return;
    const double side = std::min(ArrangedSize().x, ArrangedSize().y);
    switch (figure) {
        // The pen starts at the lower left corner of the centred square.
        case Figure::kIcon: return painter.Glyph(Font::kIcons, icon_, {-side / 2, side / 2}, side, paint);
        case Figure::kRing: return PaintRing(painter, paint, side);
        case Figure::kBox: return PaintBox(painter, paint);
    }
}

void Sprite::PaintRing(Painter& painter, const Color& paint, double diameter) const {
    const double sweep = arc_sweep * Clamp01(fill);
    painter.Quad({.rect = ToOverlay(Rect::Around({}, Vec2(diameter))),
                  .color = paint,
                  .corner_radius = diameter,
                  .border = thickness,
                  .arc_start = arc_start,
                  .arc_sweep = sweep},
                 false);
    // Round ends, unless they would show through the arc.
    if (std::abs(sweep) >= 360 || paint.a < 1) return;
    for (const double angle : {Radians(arc_start), Radians(arc_start + sweep)}) {
        // The middle of the band, where a disc as wide as the band rounds the end. With a diameter
        // of 100 and a thickness of 4 it lies 48 from the centre, and angle 0 points straight up.
        const Vec2 end = Vec2(std::sin(angle), -std::cos(angle)) * (diameter - thickness) / 2;
        painter.Quad(
            {.rect = ToOverlay(Rect::Around(end, Vec2(thickness))), .color = paint, .corner_radius = thickness}, false);
    }
}

void Sprite::PaintBox(Painter& painter, const Color& paint) const {
    const Rect box = FilledPart();
    // Drawn before the face, which covers its middle. A spread of 8 lowers it by 2.
    if (shadow > 0)
        painter.Quad({.rect = ToOverlay(Rect::Around(box.Center() + Vec2(0, shadow * kShadowDrop), box.Size())),
                      .color = kShadowColor,
                      .corner_radius = radius,
                      .softness = shadow});

    OverlayQuad face{.rect = ToOverlay(box), .color = paint, .end_color = fade_to, .corner_radius = radius};
    face.sideways = fill_direction == FillDirection::kRight || fill_direction == FillDirection::kLeft;
    // The quad's colours run rightwards or downwards, so growth to the left or up needs them
    // exchanged for fade_to to stay at the far end.
    if (fade_to && (fill_direction == FillDirection::kLeft || fill_direction == FillDirection::kUp))
        std::swap(face.color, *face.end_color);
    painter.Quad(face);

    if (border > 0) painter.Quad({.rect = face.rect, .color = border_color, .corner_radius = radius, .border = border});
}

// Takes the unfilled share off the side towards which the sprite grows. A box 200 wide that is a
// quarter full and grows right spans -100 to -50.
Rect Sprite::FilledPart() const {
    Rect part = Rect::Around({}, ArrangedSize());
    const Vec2 unfilled = ArrangedSize() * (1 - Clamp01(fill));
    if (fill_direction == FillDirection::kRight) part.max.x -= unfilled.x;
    if (fill_direction == FillDirection::kLeft) part.min.x += unfilled.x;
    if (fill_direction == FillDirection::kUp) part.min.y += unfilled.y;
    if (fill_direction == FillDirection::kDown) part.max.y -= unfilled.y;
    return part;
}

}  // namespace fw::ui
