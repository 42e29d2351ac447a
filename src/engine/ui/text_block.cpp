/*
 * Turns a text into coloured glyphs and cuts them into lines. Set splits the markup into runs of
 * one colour, shapes each run by itself and appends its glyphs to one list. Break then marks lines
 * as ranges of that list, so a new width needs no new shaping. Widths are in ems, so a font size
 * plays no part here.
 */
#include "engine/ui/text_block.h"

#include <utility>

#include "engine/core/text.h"

namespace fw::ui {
namespace {

constexpr std::string_view kColorEnd = "[-]";
constexpr std::size_t kColorTagLength = std::string_view("[RRGGBB]").size();
constexpr double kRoundingSlack = 1e-6;

struct Run {
    std::string text;
    std::optional<Color> color;
};

std::optional<Color> ColorTagAt(std::string_view text) {
    if (text.size() < kColorTagLength || text[0] != '[' || text[kColorTagLength - 1] != ']') return std::nullopt;
    return Color::Parse(text.substr(1, kColorTagLength - 2));
}

// Colours nest: each tag opens one on a stack, and an end tag returns to the one before.
// "a[FF0000]b[-]c" gives a plain run, a red one and a plain one.
std::vector<Run> SplitByColor(std::string_view text) {
    std::vector<Run> runs(1);
    std::vector<std::optional<Color>> open_colors(1);
    while (!text.empty()) {
        if (const std::optional<Color> color = ColorTagAt(text)) {
            runs.push_back({"", open_colors.emplace_back(color)});
            text.remove_prefix(kColorTagLength);
        } else if (text.starts_with(kColorEnd)) {
            // The first entry, which means no colour, stays, so a surplus end tag does no harm.
            if (open_colors.size() > 1) open_colors.pop_back();
            runs.push_back({"", open_colors.back()});
            text.remove_prefix(kColorEnd.size());
        } else {
            runs.back().text += text[0];
            text.remove_prefix(1);
        }
    }
    return runs;
}

}  // namespace

std::string StripMarkup(std::string_view text) {
    std::string plain;
    // "[-[-]]" becomes "[-]" in the first pass and nothing in the second. Each further pass has a
    // shorter text, so this ends.
    for (const Run& run : SplitByColor(text)) plain += run.text;
    // Taking one tag out can bring the halves of another together.
    return plain.size() == text.size() ? plain : StripMarkup(plain);
}

void TextBlock::Set(std::string_view text, const Style& style) {
    glyphs_.clear();
    for (const Run& run : style.markup ? SplitByColor(text) : std::vector<Run>{{std::string(text)}}) {
        const std::u32string characters = DecodeUtf8(style.capitals ? ToUpper(run.text) : run.text);
        for (const ShapedGlyph& glyph : Shape(style.font, characters))
            glyphs_.push_back(
                {glyph.index, characters[glyph.character], glyph.offset, glyph.advance + style.tracking, run.color});
    }
    // Without this, Break would return early when the width is unchanged and keep ranges that
    // belong to the old glyphs.
    lines_.clear();
    Break();
}

void TextBlock::Break(double max_width) {
    if (std::exchange(broken_at_, max_width) == max_width && !lines_.empty()) return;
    lines_.clear();
    width_ = 0;
    std::size_t next = 0;
    do {
        // The slack keeps a text that is given exactly its own measured width from wrapping
        // through rounding. The loop runs at least once, so an empty text still has one line.
        width_ = std::max(width_, lines_.emplace_back(TakeLine(next, max_width + kRoundingSlack)).width);
    } while (next < glyphs_.size());
}

// A word that is wider than the line is cut.
TextBlock::Line TextBlock::TakeLine(std::size_t& next, double max_width) const {
    Line line{next, next};
    std::optional<Line> whole_words;
    for (; line.end < glyphs_.size() && glyphs_[line.end].character != U'\n'; ++line.end) {
        const Glyph& glyph = glyphs_[line.end];
        // Remembered before the space is added, so a line broken here does not count the space in
        // its width.
        if (glyph.character == U' ') whole_words = line;
        // A line takes at least one glyph, however narrow the room, or Break would never finish.
        if (line.width + glyph.advance > max_width && line.end > line.begin) {
            // With advances of 1 and room for 4, "ab cd" overflows at the d. The line goes back to
            // "ab", and the next one starts after the space.
            next = whole_words ? whole_words->end + 1 : line.end;
            return whole_words.value_or(line);
        }
        line.width += glyph.advance;
    }
    // Steps over the line end. A text that ends in one gets no empty last line.
    next = line.end + 1;
    return line;
}

}  // namespace fw::ui
