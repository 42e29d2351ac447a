/*
 * Keeps a value between 0 and 1 and shows it as a fill, a thumb's position or both. Fingers and
 * nudges end in SetValue, which signals real changes after the picture is up to date.
 */
#include "engine/ui/slider.h"

namespace fw::ui {
namespace {

constexpr double kNudge = 0.05;

}  // namespace

void ProgressBar::SetValue(double value) {
    // A NaN would never equal the stored value and would signal every time.
    value = std::isnan(value) ? 0 : Clamp01(value);
    if (std::exchange(value_, value) == value) return;
    ShowValue();
    on_change();
}

void ProgressBar::OnCreate() {
    if (const Object* bar = Owner().Find("bar")) bar_ = bar->Require<Sprite>();
    if (const Object* thumb = Owner().Find("thumb")) thumb_ = thumb->Require<Widget>();
    if (bar_ && vertical) bar_->fill_direction = FillDirection::kUp;
}

double ProgressBar::Travel() const {
    const Vec2 travel = ArrangedSize() - 2 * GetLayout().padding - (thumb_ ? thumb_->Size() : Vec2());
    // At least 1, because MoveThumbTo divides by it.
    return std::max(vertical ? travel.y : travel.x, 1.0);
}

void ProgressBar::ShowValue() {
    if (bar_) bar_->fill = value_;
    if (thumb_) thumb_->Owner().SetLocalPosition((vertical ? kUp : kRight) * (value_ - 0.5) * Travel());
}

Slider::Slider() { solid = focusable = true; }

void Slider::OnPress(bool is_down) {
    if (is_down) MoveThumbTo(FingerPosition());
}

bool Slider::OnNudge(const Vec2i& direction) {
    // Downward is positive, so a vertical bar turns the sign. A nudge across the bar returns
    // false.
    const int steps = vertical ? -direction.y : direction.x;
    SetValue(Value() + steps * kNudge);
    return steps != 0;
}

void Slider::MoveThumbTo(const Vec2& pixel) {
    const Vec2 own = Place().FromScreen(pixel);
    // With a travel of 200, a finger 50 right of the centre gives 0.75.
    SetValue(0.5 + (vertical ? -own.y : own.x) / Travel());
}

}  // namespace fw::ui
