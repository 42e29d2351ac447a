/*
 * While nobody holds it, the wheel is dimmed and turns back by 10 degrees a frame whatever the
 * frame rate, so the full 500 degrees take 50 frames.
 */
#include "game/gameplay/controls/ui_steering_wheel.h"

#include <cmath>

#include "engine/ui/widget.h"

namespace fw {
namespace {

constexpr double kReturnPerFrame = 10;  // degrees
constexpr double kIdleAlpha = 0.5;

}  // namespace

double UISteeringWheel::GetInput() const { return std::nearbyint(Lock() * 100) / 100; }

int UISteeringWheel::GetAngle() const { return static_cast<int>(std::floor(Angle())); }

void UISteeringWheel::OnFrame() {
    widget_->alpha = IsHeld() ? 1 : kIdleAlpha;
    if (!IsHeld()) TurnTo(MoveTowards(Angle(), 0, kReturnPerFrame));
    Steer();
}

}  // namespace fw
