/*
 * Passes questions about typing to the input and those about focus to the interface, and keeps no
 * state of its own.
 */
#include "engine/ui/ui.h"

#include "engine/input/input.h"
#include "engine/ui/interface.h"

namespace fw::ui {

bool IsTyping() { return The<Input>().IsTyping(); }

Widget* Focused() { return The<Interface>().focus.Current(); }

void SetFocus(Widget* widget) { The<Interface>().focus.Set(widget); }

void FocusFirst(const Object* root) {
    if (Widget* first = Focus::FirstIn(root)) SetFocus(first);
}

}  // namespace fw::ui
