// The game's lettering and icons. Lengths are in ems unless they say pixels. Any thread may ask.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace fw {

enum class Font : std::uint8_t {
    kRegular,
    kMedium,
    kBold,
    kBlack,
    kBlackItalic,
    kDisplay,  // heavy and slanted, for titles
    kDigits,   // bold, with figures of one width, for numbers that change
    kIcons,
};

inline constexpr double kCapitalHeight = 0.727;

struct ShapedGlyph {
    std::uint32_t index = 0;
    std::uint32_t character = 0;  // where in the text it comes from
    double offset = 0;
    double advance = 0;
};

// Kerned glyphs for one line. A character that the font lacks becomes the replacement mark.
std::vector<ShapedGlyph> Shape(Font font, std::u32string_view text);
// The glyph of Font::kIcons that has this name, such as "local_gas_station".
std::optional<std::uint32_t> FindIcon(std::string_view name);
// The same, but an unknown name is an Error.
std::uint32_t RequireIcon(std::string_view name);

// A closed line of a glyph, from the pen on the baseline, y down.
struct GlyphContour {
    Vec2 start{};
    std::vector<std::array<Vec2, 3>> curves;  // two control points and an end
};

std::vector<GlyphContour> TraceGlyph(Font font, std::uint32_t glyph);

struct GlyphBitmap {
    Vec2i size{};
    Vec2i corner{};  // of its top left from the pen on the baseline, y down
    std::vector<std::uint8_t> bytes;
};

// How much of each pixel it covers. `shift` moves it right by a fraction of a pixel.
GlyphBitmap Rasterize(Font font, std::uint32_t glyph, double em_pixels, double shift = 0);
// How far each pixel lies from its edge: above 128 is inside.
GlyphBitmap RasterizeDistances(Font font, std::uint32_t glyph, double em_pixels);

}  // namespace fw
