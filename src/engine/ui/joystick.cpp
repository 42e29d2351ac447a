#include "engine/ui/joystick.h"

namespace fw::ui {

Joystick::Joystick() { solid = true; }

void Joystick::OnCreate() { knob_ = Owner().Require<Widget>("knob"); }

void Joystick::OnDisable() {
    Sprite::OnDisable();
    Rest();
}

void Joystick::OnPress(bool is_down) { is_down ? PushTo(FingerPosition()) : Rest(); }

void Joystick::PushTo(const Vec2& pixel) {
    const Vec2 push = Place().FromScreen(pixel) * Vec2(1, -1);
    const double reach = (Size().x - knob_->Size().x / 2) / 2;
    delta_ = push / std::max(glm::length(push), reach);
    knob_->Owner().SetLocalPosition({delta_ * reach, 0});
}

void Joystick::Rest() {
    delta_ = {};
    knob_->Owner().SetLocalPosition({});
}

}  // namespace fw::ui
