// What the rest of the game asks of the interface as a whole.
#pragma once

#include "engine/core/math.h"

namespace fw {
class Object;
}

namespace fw::ui {

class Widget;

// A text input has the keyboard, so keys mean nothing else.
bool IsTyping();

// The focus is what the arrow keys and a controller move, and what Enter or the controller's A presses.
Widget* Focused();
void SetFocus(Widget* widget);
// The first control that can be reached below `root`, or anywhere. Without one the focus stays.
void FocusFirst(const Object* root = nullptr);

}  // namespace fw::ui
