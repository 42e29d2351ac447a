/*
 * Adds each finger movement to the item's centre while it is held; StopDragging clears the flag
 * that on_drop depends on.
 */
#include "engine/ui/drag_item.h"

namespace fw::ui {

DragItem::DragItem() { solid = true; }

void DragItem::OnPress(bool is_down) {
    if (std::exchange(dragged_, is_down) && !is_down) on_drop();
}

void DragItem::OnDrag(const Finger& finger) {
    if (dragged_) MoveToScreen(ScreenCenter() + finger.delta);
}

}  // namespace fw::ui
