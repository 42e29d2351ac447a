#include "engine/ui/text_input.h"

#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "engine/ui/painter.h"
#include "engine/ui/theme.h"

namespace fw::ui {
namespace {

constexpr double kCaretBlink = 1;  // seconds
constexpr double kFirstRepeat = 0.4;
constexpr double kNextRepeat = 0.05;
constexpr double kCaretWidth = 2;
constexpr double kSelectedBorder = 2;

// The one input that has the keyboard.
struct Selection : Service {
    Handle<TextInput> input;
};

bool WasAnyPressed(std::initializer_list<std::string_view> keys) {
    return std::ranges::any_of(keys, [](std::string_view key) { return The<Input>().WasKeyPressed(key); });
}

}  // namespace

void TextInput::SetValue(std::string_view value) {
    std::u32string characters = DecodeUtf8(value);
    std::erase_if(characters, [](char32_t character) { return character < U' '; });
    const std::string line = EncodeUtf8(characters.substr(0, max_characters));
    if (std::exchange(value_, line) == line) return;
    ShowValue();
    on_change();
}

bool TextInput::IsSelected() const { return The<Selection>().input.get() == this; }

void TextInput::SetSelected(bool selected) {
    if (selected == IsSelected()) return;
    The<Selection>().input = selected ? this : nullptr;
    The<Input>().SetTyping(selected);
    selected_in_frame_ = The<Clock>().FrameCount();
}

void TextInput::OnCreate() {
    label_ = Owner().Require<Label>("value");
    hint_ = Owner().Find("hint");
    ShowValue();
}

// Late, so that the key which ends the typing means nothing else in its frame.
void TextInput::OnLateFrame() {
    if (!IsSelected() || selected_in_frame_ == The<Clock>().FrameCount()) return;
    std::u32string characters = DecodeUtf8(value_ + The<Input>().TypedText());
    if (IsEraseDue() && !characters.empty()) characters.pop_back();
    SetValue(EncodeUtf8(characters));

    if (WasAnyPressed({"Return", "Keypad Enter", "Pad A"})) {
        if (!keeps_selection) SetSelected(false);
        on_submit();
    } else if (WasAnyPressed({"Escape", "Pad B"}) || WasTouchedElsewhere()) {
        SetSelected(false);
    }
}

// Once when Backspace goes down, and then again and again while it is held.
bool TextInput::IsEraseDue() {
    const bool is_new = WasAnyPressed({"Backspace"});
    if (!is_new && !(The<Input>().IsKeyHeld("Backspace") && RealTime() >= erase_again_at_)) return false;
    erase_again_at_ = RealTime() + (is_new ? kFirstRepeat : kNextRepeat);
    return true;
}

bool TextInput::WasTouchedElsewhere() const {
    return std::ranges::any_of(The<Input>().Touches(), [&](const Touch& touch) {
        return touch.phase == TouchPhase::kBegan && !ScreenRect().Contains(touch.position);
    });
}

void TextInput::OnDisable() {
    Button::OnDisable();
    SetSelected(false);
}

void TextInput::Paint(Painter& painter) {
    Button::Paint(painter);
    if (!IsSelected()) return;
    static const Color accent = ThemeColor("accent");
    const Rect box = Rect::Around({}, ArrangedSize());
    painter.Quad({.rect = ToOverlay(box), .color = accent, .corner_radius = radius, .border = kSelectedBorder});
    if (Repeat(RealTime(), kCaretBlink) > kCaretBlink / 2) return;
    const Vec2 caret{box.min.x + GetLayout().padding.x + label_->TextWidth() + kCaretWidth, 0};
    painter.Quad({.rect = ToOverlay(Rect::Around(caret, {kCaretWidth, label_->font_size * label_->line_spacing})),
                  .color = accent});
}

void TextInput::ShowValue() {
    if (label_) label_->SetText(value_);
    if (hint_) hint_->SetActive(value_.empty());
}

}  // namespace fw::ui
