/*
 * Shows a text at the largest step of its font size that fits the room it was given. New text goes
 * through Show, which either refits it in place or asks for a new layout; that calls ContentSize
 * and later OnArranged, which settles the shrinkage that painting uses. Line breaks and widths in
 * block_ are in ems, so they are divided or multiplied by the size in use.
 */
#include "engine/ui/label.h"

#include "engine/ui/interface.h"
#include "engine/ui/localization.h"
#include "engine/ui/painter.h"

namespace fw::ui {
namespace {

constexpr double kShrinkStep = 0.96;  // few sizes, so that labels share their glyphs
constexpr double kSmallestShrinkage = 0.3;
constexpr Vec2 kShadowOffset{0, 1.5};
constexpr double kRoundingSlack = 0.01;

}  // namespace

void Label::SetText(std::string_view text) {
    // Otherwise the next change of language would replace this text.
    key_.clear();
    if (text != text_) Show(text);
}

void Label::SetKey(std::string key) {
    key_ = std::move(key);
    language_ = {};
    FollowLanguage();
}

void Label::FollowLanguage() {
    if (key_.empty() || language_ == CurrentLanguage()) return;
    // Noted before Show, which can come back here through OnArranged and would otherwise never
    // end.
    language_ = CurrentLanguage();
    Show(Localize(key_));
}

void Label::Show(std::string_view text) {
    const std::size_t line_count = block_.Lines().size();
    const double width = block_.Width();
    text_ = text;
    block_.Set(text_, style);
    if (!IsLive()) return;

    // A new layout is spared when the neighbours cannot notice the change, as when a counter in
    // figures of one width goes from 12 to 47.
    const bool keeps_its_size =
        !wraps && block_.Lines().size() == line_count && (GetLayout().size.x >= 0 || block_.Width() == width);
    if (keeps_its_size) return OnArranged();
    The<Interface>().InvalidateLayout();
}

Vec2 Label::ContentSize(double room_across) {
    FollowLanguage();
    block_.Break(wraps ? room_across / font_size : INFINITY);
    return Vec2(block_.Width(), block_.Lines().size() * line_spacing) * font_size;
}

void Label::OnArranged() {
    FollowLanguage();
    // A text 110 wide in a room of 100 tries 105.6, 101.4 and then 97.3, ending at about 0.885.
    // Each try breaks the lines anew, and the last try is at the size that is kept, so block_
    // matches what is painted.
    shrinkage_ = 1;
    while (!FitsAt(font_size * shrinkage_) && shrinkage_ > kSmallestShrinkage) shrinkage_ *= kShrinkStep;
}

bool Label::FitsAt(double em) {
    const Vec2 room = Room() + kRoundingSlack;
    block_.Break(wraps ? room.x / em : INFINITY);
    // The last line needs only one em: two lines at size 20 and spacing 1.3 need 46 units, not 52.
    return block_.Width() * em <= room.x && ((block_.Lines().size() - 1) * line_spacing + 1) * em <= room.y;
}

void Label::Paint(Painter& painter) { PaintLines(painter, 0, block_.Lines().size()); }

void Label::PaintLines(Painter& painter, std::size_t first, std::size_t count) const {
    const double em = font_size * shrinkage_;
    const Vec2 room = Room();
    const double top = (room.y - count * line_spacing * em) * text_anchor.y - room.y / 2;
    for (std::size_t row = 0; row < count; ++row) {
        const TextBlock::Line& line = block_.Lines()[first + row];
        // The pen starts on the baseline, half a capital's height below the middle of the line, so
        // that capitals look centred.
        Vec2 pen{(room.x - line.width * em) * text_anchor.x - room.x / 2,
                 top + ((row + 0.5) * line_spacing + kCapitalHeight / 2) * em};
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const TextBlock::Glyph& glyph = block_.Glyphs()[i];
            const Vec2 origin = pen + Vec2(glyph.offset * em, 0);
            if (shadow.a > 0) painter.Glyph(style.font, glyph.index, origin + kShadowOffset, em, shadow);
            // A glyph's own colour still fades with the label's alpha.
            painter.Glyph(style.font, glyph.index, origin, em, glyph.color.value_or(color).WithAlpha(color.a));
            pen.x += glyph.advance * em;
        }
    }
}

}  // namespace fw::ui
