#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/key_repeat.h"
#include "engine/ui/widget.h"

namespace fw::ui {

// The interface without a pointer: the arrow keys and a controller move a focus among the controls and press the one
// that has it, and a button that names a key is pressed by that key.
class Focus {
public:
    void Update();

    Widget* Current() const { return current_; }
    // It may be one that is not shown yet.
    void Set(Widget* widget);
    // The focused widget while its ring shows: from the first key to the next touch.
    const Widget* Marked() const { return marked_ ? current_.get() : nullptr; }
    void Unmark() { marked_ = false; }
    static Widget* FirstIn(const Object* root);

private:
    struct KeyPress {
        Handle<Widget> widget;
        std::string key;
        bool is_named_button = false;
    };

    std::optional<Vec2i> ReadDirection();
    // False when there was no usable focus to show, or it had only to be shown.
    bool Resume();
    void Move(const Vec2i& direction);
    bool Confirm();
    void PressByOwnKeys();
    void Hold(KeyPress press);
    void ReleaseLiftedKeys();

    Handle<Widget> current_;
    bool marked_ = false;
    Vec2i held_direction_{};
    KeyRepeat repeat_{/*seconds_between=*/0.11};
    std::vector<KeyPress> presses_;
};

}  // namespace fw::ui
