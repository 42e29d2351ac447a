#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace fw {
struct Touch;
}

namespace fw::ui {

// Hands each touch to the widget that it came down on, until it lifts.
class Fingers {
public:
    void Update();

private:
    struct Grip {
        int touch_id = 0;
        Vec2 start{};
        Handle<Widget> widget;  // empty when another finger has it already
        Handle<Widget> tapped;  // a button in a list: it acts only if the list is not dragged
        bool lifted = false;
    };

    void Begin(const Touch& touch);
    static void Move(Grip& grip, const Touch& touch);
    static void End(Grip& grip, const Touch& touch);
    static void TurnWheel();

    std::vector<Grip> grips_;
};

}  // namespace fw::ui
