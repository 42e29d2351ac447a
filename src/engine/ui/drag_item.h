#pragma once

#include "engine/ui/sprite.h"

namespace fw::ui {

// Follows the finger that holds it, and stays where it is dropped.
class DragItem : public Sprite {
public:
    DragItem();

    // When the finger lifts, unless the drag was stopped.
    Signal<> on_drop;

    bool IsDragged() const { return dragged_; }
    // Lets go of the finger until it next comes down.
    void StopDragging() { dragged_ = false; }

private:
    void OnPress(bool is_down) override;
    void OnDrag(const Finger& finger) override;

    bool dragged_ = false;
};

}  // namespace fw::ui
