/*
 * Eases two values on every paint, one for being singled out and one for being pressed, and turns
 * them into a lighter colour and a smaller scale.
 */
#include "engine/ui/button.h"

#include "engine/core/clock.h"
#include "engine/ui/interface.h"

namespace fw::ui {
namespace {

constexpr double kFeedbackRate = 12;  // per second
constexpr double kHoverLight = 0.09;
constexpr double kPressLight = 0.14;

// The colour with a veil of white over it.
Color Lit(const Color& color, double veil) {
    // The usual "over" blend: white's share of the result is veil / alpha. A fully transparent
    // colour under a veil of 0.09 becomes white at alpha 0.09.
    const double alpha = veil + color.a * (1 - veil);
    return alpha > 0 ? Lerp(color, kWhite, veil / alpha).WithAlpha(alpha) : color;
}

}  // namespace

Button::Button() { solid = focusable = true; }

void Button::Paint(Painter& painter) {
    const double step = kFeedbackRate * RealDeltaTime();
    glow_ = MoveTowards(glow_, The<Interface>().IsSingledOut(*this), step);
    const double give = MoveTowards(give_, IsPressed(), step);
    // The scale is set only when the value moved, so a resting button leaves its object alone.
    if (std::exchange(give_, give) != give) Owner().SetLocalScale(Vec3(Lerp(1, pressed_scale, give)));
    PaintIn(painter, Lit(color, glow_ * kHoverLight + give_ * kPressLight));
}

void Button::OnPress(bool is_down) {
    if (is_down && !sound.empty()) The<Interface>().PlaySound(sound);
}

}  // namespace fw::ui
