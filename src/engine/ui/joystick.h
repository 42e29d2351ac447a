#pragma once

#include "engine/ui/sprite.h"

namespace fw::ui {

// A stick for a thumb, shown by the widget named "knob" below it.
class Joystick : public Sprite {
public:
    Joystick();

    // x right and y up, no longer than 1; zero when it is let go.
    const Vec2& Delta() const { return delta_; }
    // Moves it as a key or a controller's stick says, unless a finger holds it.
    void Follow(const Vec2& delta);

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnPress(bool is_down) override;
    void OnDrag(const Finger& finger) override { PushTo(finger.position); }
    void PushTo(const Vec2& pixel);
    void Set(const Vec2& delta);
    double Reach() const;

    Vec2 delta_{};
    bool held_ = false;
    Handle<Widget> knob_;
};

}  // namespace fw::ui
