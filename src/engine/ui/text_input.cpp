/*
 * Edits one line of text from the keyboard, or from a screen keyboard when another device was used
 * last. A shared service holds the selected input, so selecting one deselects the other. Each late
 * frame the selected input takes in typed text, then erasing, then the keys that submit or leave.
 * Typing, erasing and the screen keyboard all go through SetValue, which cleans the text and
 * signals changes.
 */
#include "engine/ui/text_input.h"

#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "engine/ui/painter.h"
#include "engine/ui/screen_keyboard.h"
#include "engine/ui/theme.h"
#include "engine/ui/ui.h"

namespace fw::ui {
namespace {

constexpr double kCaretBlink = 1;  // seconds
constexpr double kCaretWidth = 2;
constexpr double kSelectedBorder = 2;

// The one input that has the keyboard.
struct Selection : Service {
    Handle<TextInput> input;
    Handle<Object> screen_keyboard;

    void CloseScreenKeyboard() {
        if (!screen_keyboard) return;
        screen_keyboard->SetActive(false);
        Destroy(std::exchange(screen_keyboard, nullptr));
        // The focus was on a key of the keyboard, so it goes back to the field.
        SetFocus(input);
    }
};

bool WasRealKeyboardUsed() {
    const Input& input = The<Input>();
    return !input.TypedText().empty() ||
           (input.WasAnyKeyPressed() && input.LastUsedDevice() == InputDevice::kKeyboardAndMouse);
}

bool WasAnyPressed(std::initializer_list<std::string_view> keys) {
    return std::ranges::any_of(keys, [](std::string_view key) { return The<Input>().WasKeyPressed(key); });
}

}  // namespace

void TextInput::SetValue(std::string_view value) {
    // Control characters go first, so that they use up none of the permitted length.
    const std::string line = FirstCharacters(WithoutControlCharacters(value), max_characters);
    if (std::exchange(value_, line) == line) return;
    ShowValue();
    on_change();
}

void TextInput::EraseLast() {
    // Decoded, so that a character of several bytes goes as a whole.
    const std::u32string characters = DecodeUtf8(value_);
    if (!characters.empty()) SetValue(EncodeUtf8(characters.substr(0, characters.size() - 1)));
}

void TextInput::Submit() {
    // Before the signal, so that a listener which selects this or another input has the last word.
    if (!keeps_selection) SetSelected(false);
    on_submit();
}

bool TextInput::IsScreenKeyboardOpen() { return The<Selection>().screen_keyboard.get() != nullptr; }

bool TextInput::IsSelected() const { return The<Selection>().input.get() == this; }

void TextInput::SetSelected(bool selected) {
    // An input that is not selected stops here, so disabling it leaves another one's selection
    // alone.
    if (selected == IsSelected()) return;
    Selection& selection = The<Selection>();
    // Before the selection changes, because closing hands the focus to the input that the
    // selection still names.
    selection.CloseScreenKeyboard();
    selection.input = selected ? this : nullptr;
    if (selected && The<Input>().LastUsedDevice() != InputDevice::kKeyboardAndMouse)
        selection.screen_keyboard = ScreenKeyboard::Open(*this);
    The<Input>().SetTyping(selected);
    // OnLateFrame skips this frame, or the press that selected the input could submit it at once.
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
    // The text typed in this frame is still read below, so the first key on a real keyboard is not
    // lost.
    if (WasRealKeyboardUsed()) The<Selection>().CloseScreenKeyboard();
    // The pad now works the screen keys, and "Pad A" must not submit on each of them.
    if (IsScreenKeyboardOpen()) return;

    SetValue(value_ + The<Input>().TypedText());
    if (The<Input>().IsKeyHeld("Backspace") && erasing_.IsDue(WasAnyPressed({"Backspace"}))) EraseLast();
    if (WasAnyPressed({"Return", "Keypad Enter", "Pad A"})) {
        Submit();
    } else if (WasAnyPressed({"Escape", "Pad B"}) || WasTouchedElsewhere()) {
        SetSelected(false);
    }
}

bool TextInput::WasTouchedElsewhere() const {
    return std::ranges::any_of(The<Input>().Touches(), [&](const Touch& touch) {
        return touch.phase == TouchPhase::kBegan && !ScreenRect().Contains(touch.position);
    });
}

void TextInput::OnDisable() {
    // A hidden input must not go on holding the keyboard.
    Button::OnDisable();
    SetSelected(false);
}

void TextInput::Paint(Painter& painter) {
    Button::Paint(painter);
    if (!IsSelected()) return;
    // Looked up at the first paint of a selected input, then kept for all inputs.
    static const Color accent = ThemeColor("accent");
    const Rect box = Rect::Around({}, ArrangedSize());
    painter.Quad({.rect = ToOverlay(box), .color = accent, .corner_radius = radius, .border = kSelectedBorder});
    // Shown for the first half of each second.
    if (Repeat(RealTime(), kCaretBlink) > kCaretBlink / 2) return;
    // The caret's centre lies its full width beyond the text, which leaves a gap of half that
    // width.
    const Vec2 caret{box.min.x + GetLayout().padding.x + label_->TextWidth() + kCaretWidth, 0};
    painter.Quad({.rect = ToOverlay(Rect::Around(caret, {kCaretWidth, label_->font_size * label_->line_spacing})),
                  .color = accent});
}

void TextInput::ShowValue() {
    // Both are unset until OnCreate, which shows a value that was set earlier.
    if (label_) label_->SetText(value_);
    if (hint_) hint_->SetActive(value_.empty());
}

}  // namespace fw::ui
