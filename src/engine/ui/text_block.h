#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/ui/font.h"

namespace fw::ui {

// Takes out the colour markup: "[RRGGBB]" starts a colour and "[-]" ends it.
std::string StripMarkup(std::string_view text);

// A text as glyphs on lines, measured in ems.
class TextBlock {
public:
    struct Glyph {
        std::uint32_t index = 0;
        char32_t character = 0;
        double offset = 0;
        double advance = 0;
        std::optional<Color> color;  // from the markup
    };
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        double width = 0;
    };
    struct Style {
        Font font = Font::kRegular;
        double tracking = 0;
        bool markup = true;
        bool capitals = false;
    };

    void Set(std::string_view text, const Style& style);
    // Breaks at line ends, and between words wherever a line would be wider.
    void Break(double max_width = INFINITY);

    const std::vector<Glyph>& Glyphs() const { return glyphs_; }
    const std::vector<Line>& Lines() const { return lines_; }
    double Width() const { return width_; }

private:
    Line TakeLine(std::size_t& next, double max_width) const;

    std::vector<Glyph> glyphs_;
    std::vector<Line> lines_;
    double width_ = 0;
    double broken_at_ = 0;
};

}  // namespace fw::ui
