// Letters and icons as curves, read from the installed fonts. Any thread may ask.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace fw {

enum class Typeface { kRegular, kMedium, kBold, kBlack, kBlackItalic, kIcons };

// In units of the font's size, from the start of the baseline, with y down.
struct GlyphShape {
    struct Contour {
        Vec2 start;
        std::vector<std::array<Vec2, 3>> curves;  // two control points and an end
    };

    std::vector<Contour> contours;
    double advance = 0;
};

const GlyphShape& ShapeOfGlyph(Typeface typeface, char32_t character);
// The character of a Material icon such as "local_gas_station". An unknown name is an Error.
char32_t IconCharacter(std::string_view name);

}  // namespace fw
