#pragma once

#include "engine/ui/sprite.h"

namespace fw::ui {

// Shows a value from 0 (left, or bottom) to 1. It fills the sprite named "bar" and moves the widget named "thumb",
// where it has them below it.
class ProgressBar : public Widget {
public:
    bool vertical = false;
    // Whoever changed the value, the player or the game.
    Signal<> on_change;

    double Value() const { return value_; }
    void SetValue(double value);

protected:
    void OnCreate() override;
    void OnArranged() override { ShowValue(); }
    // How far the thumb's centre can go, in units.
    double Travel() const;

private:
    void ShowValue();

    double value_ = 0;
    Handle<Sprite> bar_;
    Handle<Widget> thumb_;
};

// A bar that the player sets.
class Slider : public ProgressBar {
public:
    Slider();

private:
    void OnPress(bool is_down) override;
    void OnDrag(const Finger& finger) override { MoveThumbTo(finger.position); }
    bool OnNudge(const Vec2i& direction) override;
    double CornerRadius() const override { return INFINITY; }
    void MoveThumbTo(const Vec2& pixel);
};

}  // namespace fw::ui
