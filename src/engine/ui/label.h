#pragma once

#include <string>
#include <string_view>

#include "engine/ui/text_block.h"
#include "engine/ui/widget.h"

namespace fw::ui {

// A text, which shrinks where it would not fit. "[RRGGBB]" starts a colour and "[-]" ends it.
class Label : public Widget {
public:
    // Set these before the text.
    TextBlock::Style style;
    double font_size = 20;      // units to the em
    double line_spacing = 1.3;  // ems
    Vec2 text_anchor{0.5, 0.5};
    bool wraps = false;
    Color shadow = kTransparent;

    const std::string& Text() const { return text_; }
    // Shown as it stands. Setting the same text again costs nothing.
    void SetText(std::string_view text);
    // Shows the key's text, now and after every change of language.
    void SetKey(std::string key);
    // How much of its font size fits: 1 unless it had to shrink.
    double Shrinkage() const { return shrinkage_; }
    // In units, as it is drawn.
    double TextWidth() const { return block_.Width() * font_size * shrinkage_; }

protected:
    Vec2 ContentSize(double room_across) override;
    void OnArranged() override;
    void Paint(Painter& painter) override;
    bool PaintsItself() const override { return true; }
    Vec2 Room() const { return ArrangedSize() - GetLayout().padding * 2; }
    void PaintLines(Painter& painter, std::size_t first, std::size_t count) const;

    TextBlock block_;

private:
    void Show(std::string_view text);
    void FollowLanguage();
    bool FitsAt(double em);

    std::string text_;
    std::string key_;
    std::string_view language_;
    double shrinkage_ = 1;
};

}  // namespace fw::ui
