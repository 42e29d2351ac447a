#pragma once

#include "game/gameplay/controls/hand_wheel.h"

namespace fw {

// A wheel of nearly three turns from lock to lock, which steers as the steering buttons do.
class UISteeringWheel : public HandWheel {
public:
    static constexpr double kMaxAngle = 500;

    UISteeringWheel() : HandWheel(kMaxAngle) {}

private:
    void OnFrame() override;
};

}  // namespace fw
