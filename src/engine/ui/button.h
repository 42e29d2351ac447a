#pragma once

#include <string>
#include <vector>

#include "engine/ui/sprite.h"

namespace fw::ui {

// A box that lights up under the mouse and gives under a finger. Hear of it through `on_press` or `on_click`.
class Button : public Sprite {
public:
    Button();

    Signal<> on_click;
    std::vector<std::string> keys;  // that press it while it can be reached
    std::string input;              // a named button that does
    std::string sound;              // art path; played when it is pressed
    double pressed_scale = 0.96;

protected:
    void Paint(Painter& painter) override;
    void OnPress(bool is_down) override;
    void OnClick() override { on_click(); }

private:
    double glow_ = 0;  // eases to 1 under the mouse
    double give_ = 0;  // and under a finger
};

}  // namespace fw::ui
