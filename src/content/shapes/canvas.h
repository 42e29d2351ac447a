#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "content/shapes/outline.h"
#include "engine/render/image.h"
#include "engine/ui/font.h"

namespace fw {

// What a shape is filled with: a colour, or a gradient.
struct Ink {
    enum class Kind { kSolid, kLinear, kRadial };
    struct Stop {
        double at;  // 0 to 1
        Color color;
    };

    Ink(const Color& color) : stops{{0, color}} {}  // NOLINT(google-explicit-constructor): a colour is an ink
    static Ink Linear(const Vec2& from, const Vec2& to, std::vector<Stop> stops);
    static Ink Linear(const Vec2& from, const Vec2& to, const Color& first, const Color& last);
    static Ink Radial(const Vec2& center, double radius, std::vector<Stop> stops);
    static Ink Radial(const Vec2& center, double radius, const Color& inner, const Color& outer);

    Kind kind = Kind::kSolid;
    Vec2 from{}, to{};
    std::vector<Stop> stops;
};

enum class Lettered { kFromLeft, kCentered, kToRight };

struct Lettering {
    double size = 16;  // capitals stand 0.73 of this high
    Font font = Font::kBold;
    Lettered align = Lettered::kCentered;
    double max_width = INFINITY;  // a longer text is squeezed
    double spacing = 0;           // between letters, as a share of the size
};

// Draws a texture with vectors. Units start as pixels from the top left; angles are degrees clockwise from +x. Shapes
// add to a path, which `Fill`, `Stroke`, `Erase` or `Clip` uses up. Each thread may have its own.
//
//     canvas.Circle({64, 64}, 60).Fill(kWhite).Text("80", {64, 64}, {.size = 60}).Fill(kBlack);
class Canvas {
public:
    Canvas(int width, int height, const Color& background = kTransparent);
    Canvas(Canvas&&) noexcept;
    Canvas& operator=(Canvas&&) noexcept;
    ~Canvas();

    // The transform and the clip.
    Canvas& Push();
    Canvas& Pop();
    Canvas& Move(const Vec2& offset);
    Canvas& Turn(double degrees);
    Canvas& Scale(const Vec2& factors);

    Canvas& MoveTo(const Vec2& point);
    Canvas& LineTo(const Vec2& point);
    Canvas& CurveTo(const Vec2& first_control, const Vec2& second_control, const Vec2& end);
    // Continues the path, anticlockwise if `to` is the smaller.
    Canvas& Arc(const Vec2& center, double radius, double from_degrees, double to_degrees);
    Canvas& Close();
    Canvas& Line(const Vec2& from, const Vec2& to) { return MoveTo(from).LineTo(to); }
    Canvas& Polygon(const Outline& corners);
    Canvas& Rect(const Vec2& top_left, const Vec2& size);
    Canvas& RoundedRect(const Vec2& top_left, const Vec2& size, double radius);
    Canvas& Circle(const Vec2& center, double radius) { return Ellipse(center, {radius, radius}); }
    Canvas& Ellipse(const Vec2& center, const Vec2& radii);
    // `at` is level with the middle of the capitals.
    Canvas& Text(std::string_view text, const Vec2& at, const Lettering& lettering);
    // A Material icon by name.
    Canvas& Icon(std::string_view name, const Vec2& center, double size);

    Canvas& Fill(const Ink& ink);
    Canvas& Stroke(const Ink& ink, double width, bool round_ends = false);
    // Makes the path's inside transparent.
    Canvas& Erase();
    // Until the next `Pop`.
    Canvas& Clip();

    // These cover everything inside the clip.
    Canvas& Flood(const Ink& ink);
    // Lightens and darkens what is drawn by up to `strength`, in blotches about `grain` units across.
    Canvas& Noise(double strength, double grain = 1, std::uint64_t seed = 0);

    Canvas& Draw(const Image& image, const Vec2& top_left, const Vec2& size, double alpha = 1);

    // Transparent pixels take a neighbour's colour, so that filtering leaves no dark fringe.
    Image ToImage() const;

private:
    struct Surface;

    void AddGlyph(Font font, std::uint32_t glyph, const Vec2& origin, const Vec2& scale);

    std::unique_ptr<Surface> surface_;
};

double TextWidth(std::string_view text, const Lettering& lettering);

}  // namespace fw
