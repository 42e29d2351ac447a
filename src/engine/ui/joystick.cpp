/*
 * Turns a finger's position, or a direction given to Follow, into a stick value and moves the knob
 * to match.
 */
#include "engine/ui/joystick.h"

namespace fw::ui {

Joystick::Joystick() { solid = true; }

void Joystick::OnCreate() { knob_ = Owner().Require<Widget>("knob"); }

void Joystick::OnDisable() {
    Sprite::OnDisable();
    // Lets go, so that the stick does not stay pushed while disabled.
    OnPress(false);
}

void Joystick::OnPress(bool is_down) {
    held_ = is_down;
    is_down ? PushTo(FingerPosition()) : Set({});
}

void Joystick::Follow(const Vec2& delta) {
    if (!held_ && IsLive()) Set(delta);
}

void Joystick::PushTo(const Vec2& pixel) { Set(Place().FromScreen(pixel) * Vec2(1, -1) / Reach()); }

void Joystick::Set(const Vec2& delta) {
    // Only longer pushes are cut: (3, 4) becomes (0.6, 0.8).
    delta_ = delta / std::max(glm::length(delta), 1.0);
    knob_->Owner().SetLocalPosition({delta_ == Vec2{} ? Vec2{} : delta_ * Reach(), 0});
}

// At full push a quarter of the knob's width passes the edge.
double Joystick::Reach() const { return (Size().x - knob_->Size().x / 2) / 2; }

}  // namespace fw::ui
