#include "game/gameplay/controls/ui_steering_wheel.h"

#include "engine/ui/widget.h"

namespace fw {
namespace {

constexpr double kReturnPerFrame = 10;  // degrees
constexpr double kIdleAlpha = 0.5;

}  // namespace

void UISteeringWheel::OnFrame() {
    widget_->alpha = IsHeld() ? 1 : kIdleAlpha;
    if (!IsHeld()) TurnTo(MoveTowards(Angle(), 0, kReturnPerFrame));
    Steer();
}

}  // namespace fw
