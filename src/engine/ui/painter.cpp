/*
 * Turns the quads and glyphs of widgets, given in units around the widget's centre, into quads in
 * screen pixels. BeginFrame comes first, then BeginWidget for each widget, which sets the centre,
 * scale, rotation and alpha that later calls draw with. Quad and Glyph both end in Emit, which
 * adds the turn and the alpha and passes the quad to the overlay.
 */
#include "engine/ui/painter.h"

namespace fw::ui {
namespace {

constexpr int kAtlasSide = 1024;  // for each started double of the smallest screen
// Above this size a third of a pixel cannot be seen.
constexpr double kLargestShiftedEm = 26;

}  // namespace

void Painter::BeginFrame(double pixels_per_unit) {
    // Glyphs are stored at the size of the screen's scale, so a new scale needs a new atlas.
    if (!atlas_ || pixels_per_unit != pixels_per_unit_)
        atlas_.emplace(kAtlasSide * (pixels_per_unit > 1.5 ? 2 : 1), TextureFormat::kCoverage);
    pixels_per_unit_ = pixels_per_unit;
    pages_in_use_.assign(1, atlas_->Page());
}

void Painter::BeginWidget(const Placement& place, double alpha) {
    center_ = place.center;
    scale_ = {glm::length(place.x_axis), glm::length(place.y_axis)};
    // An upright widget gets exactly 0, which the snapping below tests for.
    rotation_ = place.IsUpright() ? 0 : Degrees(std::atan2(place.x_axis.y, place.x_axis.x));
    alpha_ = alpha;
}

void Painter::Quad(OverlayQuad quad, bool snaps) const {
    Rect rect{center_ + quad.rect.min * scale_, center_ + quad.rect.max * scale_};
    if (rect.IsEmpty()) return;
    if (rotation_ == 0 && snaps) {
        // Rounds the size rather than both edges, so that a quad is equally wide wherever it
        // stands. From 10.3 to 20.9 the size 10.6 becomes 11, and the quad runs from 10 to 21.
        const Vec2 size = glm::max(glm::round(rect.Size()), 1.0);
        rect.min = glm::round(rect.Center() - size / 2);
        rect.max = rect.min + size;
    }
    quad.corner_radius = std::min({quad.corner_radius * scale_.x, rect.Size().x / 2, rect.Size().y / 2});
    // A border never gets thinner than one pixel, however small the widget.
    if (quad.border > 0) quad.border = std::max(quad.border * scale_.x, 1.0);
    quad.softness *= scale_.x;
    Emit(quad, rect);
}

// Glyphs are made for the screen's scale, so that a widget that grows or shrinks only stretches them.
void Painter::Glyph(Font font, std::uint32_t glyph, const Vec2& pen, double em, const Color& color) {
    const double em_pixels = em * pixels_per_unit_;
    const Vec2 stretch = scale_ / pixels_per_unit_;
    Vec2 origin = center_ + pen * scale_;
    int shift = 0;
    if (rotation_ == 0 && std::abs(stretch.x - 1) < 1e-6) {
        const int shifts = em_pixels <= kLargestShiftedEm ? GlyphAtlas::kShiftsPerPixel : 1;
        // With three shifts to a pixel, an x of 10.4 is 31 steps: pixel 10 and shift 1.
        const double steps = std::round(origin.x * shifts);
        origin = {std::floor(steps / shifts), std::round(origin.y)};
        shift = static_cast<int>(steps - origin.x * shifts);
    }

    const GlyphAtlas::Entry entry = atlas_->Find(font, glyph, em_pixels, shift);
    if (entry.pixels.IsEmpty()) return;
    // Asked after Find, which may have moved on to another page. The quad itself has only a bare
    // pointer to it.
    if (atlas_->Page() != pages_in_use_.back()) pages_in_use_.push_back(atlas_->Page());
    OverlayQuad quad{.color = color, .texture = atlas_->Page().get(), .uv = ToOverlay(entry.uv)};
    Emit(quad, {origin + entry.pixels.min * stretch, origin + entry.pixels.max * stretch});
}

void Painter::Emit(OverlayQuad& quad, const Rect& before_turning) const {
    // A quad that starts clear is still drawn if it fades to another colour.
    if (quad.color.a <= 0 && !quad.end_color) return;
    quad.rect = ToOverlay(before_turning);
    quad.rotation = rotation_;
    quad.pivot = center_;
    quad.color.a *= alpha_;
    if (quad.end_color) quad.end_color->a *= alpha_;
    The<Overlay>().Add(quad);
}

}  // namespace fw::ui
