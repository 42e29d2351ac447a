#pragma once

#include <string>
#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/key_repeat.h"

namespace fw::ui {

class Label;

// One line that the player types, shown by the label named "value" below it. "hint" shows while it is empty.
class TextInput : public Button {
public:
    std::size_t max_characters = 24;
    bool keeps_selection = false;  // after Enter; a listener may deselect it
    Signal<> on_change;
    Signal<> on_submit;

    const std::string& Value() const { return value_; }
    void SetValue(std::string_view value);
    void EraseLast();
    void Submit();
    // While it is selected it takes the keyboard. Escape or a touch elsewhere ends that. Whoever selects it without
    // a keyboard at hand gets one on the screen.
    bool IsSelected() const;
    void SetSelected(bool selected);
    static bool IsScreenKeyboardOpen();

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDisable() override;
    void OnClick() override { SetSelected(true); }
    void Paint(Painter& painter) override;
    bool WasTouchedElsewhere() const;
    void ShowValue();

    std::string value_;
    Handle<Label> label_;
    Handle<Object> hint_;
    KeyRepeat erasing_{/*seconds_between=*/0.05};
    std::int64_t selected_in_frame_ = 0;
};

}  // namespace fw::ui
