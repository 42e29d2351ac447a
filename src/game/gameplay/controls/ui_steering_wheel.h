#pragma once

#include "game/gameplay/controls/hand_wheel.h"

namespace fw {

// A wheel of nearly three turns from lock to lock, which steers as the steering buttons do.
class UISteeringWheel : public HandWheel {
public:
    static constexpr double kMaxAngle = 500;

    UISteeringWheel() : HandWheel(kMaxAngle) {}

    // Its turn from -1, fully left, to 1, to two decimals, halves to the even one.
    double GetInput() const;
    // In whole degrees, rounded down.
    int GetAngle() const;
    bool isPressed() const { return IsHeld(); }

private:
    void OnFrame() override;
};

}  // namespace fw
