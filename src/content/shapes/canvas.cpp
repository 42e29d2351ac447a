#include "content/shapes/canvas.h"

#include <cairo.h>

#include "engine/core/error.h"
#include "engine/core/owned.h"
#include "engine/core/random.h"
#include "engine/core/text.h"

namespace fw {
namespace {

using SurfacePointer = Owned<cairo_surface_t, cairo_surface_destroy>;

SurfacePointer NewSurface(int width, int height) {
    return SurfacePointer(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
}

// Premultiplied ARGB words, in rows without padding.
std::span<std::uint32_t> WordsOf(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface)),
            static_cast<std::size_t>(cairo_image_surface_get_width(surface) * cairo_image_surface_get_height(surface))};
}

SurfacePointer SurfaceOf(const Image& image) {
    SurfacePointer surface = NewSurface(image.width, image.height);
    std::transform(image.pixels.begin(), image.pixels.end(), WordsOf(surface.get()).begin(), [](const Color32& c) {
        const std::uint32_t alpha = c.a;
        return alpha << 24 | c.r * alpha / 255 << 16 | c.g * alpha / 255 << 8 | c.b * alpha / 255;
    });
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

Image ImageOf(cairo_surface_t* surface) {
    Image image(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    const std::span<std::uint32_t> words = WordsOf(surface);
    std::transform(words.begin(), words.end(), image.pixels.begin(), [](std::uint32_t word) {
        const std::uint32_t alpha = word >> 24;
        const auto channel = [=](int shift) {
            const std::uint32_t value = word >> shift & 0xff;
            return static_cast<std::uint8_t>(alpha == 255 || alpha == 0 ? value : value * 255 / alpha);
        };
        return Color32{channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
    });
    return image;
}

// Carries colour into the transparent pixels: rightwards and downwards, then leftwards and upwards.
void BleedColors(Image& image) {
    const auto is_blank = [](const Color32& c) { return c == Color32{0, 0, 0, 0}; };
    const auto borrow = [&](Color32& pixel, const Color32& from) {
        if (is_blank(pixel) || (pixel.a == 0 && from.a > 0)) pixel = {from.r, from.g, from.b, 0};
    };
    const auto sweep = [&](auto pixel, auto end) {
        for (std::ptrdiff_t i = 0; pixel != end; ++pixel, ++i) {
            if (pixel->a > 0) continue;
            if (i >= 1) borrow(*pixel, pixel[-1]);
            if (i >= image.width) borrow(*pixel, pixel[-image.width]);
        }
    };
    sweep(image.pixels.begin(), image.pixels.end());
    sweep(image.pixels.rbegin(), image.pixels.rend());
}

void SetSource(cairo_t* context, const Ink& ink) {
    if (ink.kind == Ink::Kind::kSolid) {
        const Color& color = ink.stops.front().color;
        return cairo_set_source_rgba(context, color.r, color.g, color.b, color.a);
    }
    cairo_pattern_t* gradient = ink.kind == Ink::Kind::kLinear
                                    ? cairo_pattern_create_linear(ink.from.x, ink.from.y, ink.to.x, ink.to.y)
                                    : cairo_pattern_create_radial(ink.from.x, ink.from.y, 0, ink.from.x, ink.from.y,
                                                                  glm::distance(ink.from, ink.to));
    for (const auto& [at, color] : ink.stops)
        cairo_pattern_add_color_stop_rgba(gradient, at, color.r, color.g, color.b, color.a);
    cairo_set_source(context, gradient);
    cairo_pattern_destroy(gradient);
}

}  // namespace

Ink Ink::Linear(const Vec2& from, const Vec2& to, std::vector<Stop> stops) {
    Ink ink(kWhite);
    ink.kind = Kind::kLinear;
    ink.from = from;
    ink.to = to;
    ink.stops = std::move(stops);
    return ink;
}

Ink Ink::Linear(const Vec2& from, const Vec2& to, const Color& first, const Color& last) {
    return Linear(from, to, {{0, first}, {1, last}});
}

Ink Ink::Radial(const Vec2& center, double radius, std::vector<Stop> stops) {
    Ink ink = Linear(center, center + Vec2{radius, 0}, std::move(stops));
    ink.kind = Kind::kRadial;
    return ink;
}

Ink Ink::Radial(const Vec2& center, double radius, const Color& inner, const Color& outer) {
    return Radial(center, radius, {{0, inner}, {1, outer}});
}

struct Canvas::Surface {
    Surface(int width, int height) : pixels(NewSurface(width, height)), context(cairo_create(pixels.get())) {}
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface() { cairo_destroy(context); }

    SurfacePointer pixels;
    cairo_t* context;
};

Canvas::Canvas(int width, int height, const Color& background) : surface_(std::make_unique<Surface>(width, height)) {
    if (background.a > 0) Flood(background);
}

Canvas::Canvas(Canvas&&) noexcept = default;
Canvas& Canvas::operator=(Canvas&&) noexcept = default;
Canvas::~Canvas() = default;

Canvas& Canvas::Push() {
    cairo_save(surface_->context);
    return *this;
}

Canvas& Canvas::Pop() {
    cairo_restore(surface_->context);
    return *this;
}

Canvas& Canvas::Move(const Vec2& offset) {
    cairo_translate(surface_->context, offset.x, offset.y);
    return *this;
}

Canvas& Canvas::Turn(double degrees) {
    cairo_rotate(surface_->context, Radians(degrees));
    return *this;
}

Canvas& Canvas::Scale(const Vec2& factors) {
    cairo_scale(surface_->context, factors.x, factors.y);
    return *this;
}

Canvas& Canvas::MoveTo(const Vec2& point) {
    cairo_move_to(surface_->context, point.x, point.y);
    return *this;
}

Canvas& Canvas::LineTo(const Vec2& point) {
    cairo_line_to(surface_->context, point.x, point.y);
    return *this;
}

Canvas& Canvas::CurveTo(const Vec2& first_control, const Vec2& second_control, const Vec2& end) {
    cairo_curve_to(surface_->context, first_control.x, first_control.y, second_control.x, second_control.y, end.x,
                   end.y);
    return *this;
}

Canvas& Canvas::Arc(const Vec2& center, double radius, double from_degrees, double to_degrees) {
    const auto arc = to_degrees < from_degrees ? cairo_arc_negative : cairo_arc;
    arc(surface_->context, center.x, center.y, radius, Radians(from_degrees), Radians(to_degrees));
    return *this;
}

Canvas& Canvas::Close() {
    cairo_close_path(surface_->context);
    return *this;
}

Canvas& Canvas::Polygon(const Outline& corners) {
    cairo_new_sub_path(surface_->context);
    for (const Vec2& corner : corners) LineTo(corner);
    return Close();
}

Canvas& Canvas::Rect(const Vec2& top_left, const Vec2& size) {
    cairo_rectangle(surface_->context, top_left.x, top_left.y, size.x, size.y);
    return *this;
}

Canvas& Canvas::RoundedRect(const Vec2& top_left, const Vec2& size, double radius) {
    radius = std::min({radius, size.x / 2, size.y / 2});
    const Vec2 low = top_left + radius, high = top_left + size - radius;
    cairo_new_sub_path(surface_->context);
    Arc(high, radius, 0, 90).Arc({low.x, high.y}, radius, 90, 180);
    return Arc(low, radius, 180, 270).Arc({high.x, low.y}, radius, 270, 360).Close();
}

Canvas& Canvas::Ellipse(const Vec2& center, const Vec2& radii) {
    if (radii.x <= 0 || radii.y <= 0) return *this;
    cairo_new_sub_path(surface_->context);
    return Push().Move(center).Scale(radii).Arc({}, 1, 0, 360).Close().Pop();
}

void Canvas::AddGlyph(Font font, std::uint32_t glyph, const Vec2& origin, const Vec2& scale) {
    for (const GlyphContour& contour : TraceGlyph(font, glyph)) {
        MoveTo(origin + contour.start * scale);
        for (const auto& [first, second, end] : contour.curves)
            CurveTo(origin + first * scale, origin + second * scale, origin + end * scale);
        Close();
    }
}

Canvas& Canvas::Text(std::string_view text, const Vec2& at, const Lettering& lettering) {
    const double natural_width = TextWidth(text, lettering);
    const double width = std::min(natural_width, lettering.max_width);
    if (width <= 0) return *this;
    const Vec2 scale = lettering.size * Vec2{width / natural_width, 1};
    Vec2 origin = at + Vec2{-width * static_cast<int>(lettering.align), lettering.size * kCapitalHeight} / 2;
    for (const ShapedGlyph& glyph : Shape(lettering.font, DecodeUtf8(text))) {
        AddGlyph(lettering.font, glyph.index, origin + Vec2{glyph.offset * scale.x, 0}, scale);
        origin.x += (glyph.advance + lettering.spacing) * scale.x;
    }
    return *this;
}

Canvas& Canvas::Icon(std::string_view name, const Vec2& center, double size) {
    AddGlyph(Font::kIcons, RequireIcon(name), center + Vec2{-size, size} / 2, Vec2{size});
    return *this;
}

Canvas& Canvas::Fill(const Ink& ink) {
    SetSource(surface_->context, ink);
    cairo_fill(surface_->context);
    return *this;
}

Canvas& Canvas::Stroke(const Ink& ink, double width, bool round_ends) {
    SetSource(surface_->context, ink);
    cairo_set_line_width(surface_->context, width);
    cairo_set_line_cap(surface_->context, round_ends ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(surface_->context, round_ends ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
    cairo_stroke(surface_->context);
    return *this;
}

Canvas& Canvas::Erase() {
    cairo_set_operator(Push().surface_->context, CAIRO_OPERATOR_CLEAR);
    cairo_fill(surface_->context);
    return Pop();
}

Canvas& Canvas::Clip() {
    cairo_clip(surface_->context);
    return *this;
}

Canvas& Canvas::Flood(const Ink& ink) {
    SetSource(surface_->context, ink);
    cairo_paint(surface_->context);
    return *this;
}

Canvas& Canvas::Noise(double strength, double grain, std::uint64_t seed) {
    constexpr int kTileSize = 64;
    Random random(seed);
    Image tile(kTileSize, kTileSize);
    for (Color32& pixel : tile.pixels)
        pixel = Pack((random.Chance(0.5) ? kWhite : kBlack).WithAlpha(random.Real(0, strength)));
    cairo_t* context = Push().Scale({grain, grain}).surface_->context;
    cairo_set_source_surface(context, SurfaceOf(tile).get(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_BILINEAR);
    cairo_set_operator(context, CAIRO_OPERATOR_ATOP);
    cairo_paint(context);
    return Pop();
}

Canvas& Canvas::Draw(const Image& image, const Vec2& top_left, const Vec2& size, double alpha) {
    if (image.pixels.empty()) return *this;
    cairo_t* context = Push().Rect(top_left, size).Clip().surface_->context;
    Move(top_left).Scale(size / Vec2(image.width, image.height));
    cairo_set_source_surface(context, SurfaceOf(image).get(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_PAD);
    cairo_paint_with_alpha(context, alpha);
    return Pop();
}

Image Canvas::ToImage() const {
    Image image = ImageOf(surface_->pixels.get());
    BleedColors(image);
    return image;
}

double TextWidth(std::string_view text, const Lettering& lettering) {
    double width = text.empty() ? 0 : -lettering.spacing;
    for (const ShapedGlyph& glyph : Shape(lettering.font, DecodeUtf8(text))) width += glyph.advance + lettering.spacing;
    return width * lettering.size;
}

}  // namespace fw
