#pragma once

#include "game/gameplay/controls/hand_wheel.h"

namespace fw {

// The wheel of the driving mode DrivingMode::OnScreenWheel. While no finger holds it, the steering keys and the stick
// turn it.
class TouchSteeringWheel : public HandWheel {
public:
    static constexpr double kMaxSteeringAngle = 120;

    TouchSteeringWheel() : HandWheel(kMaxSteeringAngle) {}

    // From -1, fully left, to 1. It is 0 as soon as the wheel is let go, while the picture still turns back.
    double XAxis() const { return x_axis_; }

private:
    void OnFrame() override;
    void OnDisable() override;

    double x_axis_ = 0;
};

}  // namespace fw
