#pragma once

#include "engine/ui/sprite.h"

namespace fw::ui {

// A stick for a thumb, shown by the widget named "knob" below it.
class Joystick : public Sprite {
public:
    Joystick();

    // x right and y up, no longer than 1; zero when it is let go.
    const Vec2& Delta() const { return delta_; }

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnPress(bool is_down) override;
    void OnDrag(const Finger& finger) override { PushTo(finger.position); }
    void PushTo(const Vec2& pixel);
    void Rest();

    Vec2 delta_{};
    Handle<Widget> knob_;
};

}  // namespace fw::ui
