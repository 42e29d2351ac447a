#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace fw {

class MainGameplay;
namespace ui {
class Widget;
}

// How much of a wheel's turn reaches the truck at a speed in the player's unit: less the faster it goes.
double SteeringShareAt(double speed);

// What the two on-screen steering wheels share: a finger circling the widget on this object turns it.
class HandWheel : public Component {
public:
    // Degrees clockwise.
    double Angle() const { return angle_; }
    bool IsHeld() const { return held_; }

protected:
    explicit HandWheel(double max_angle) : max_angle_(max_angle) {}

    // From -1, fully left, to 1.
    double Lock() const { return angle_ / max_angle_; }
    void TurnTo(double angle);
    // Passes the wheel's position on to the driven truck.
    void Steer() const;

    Handle<ui::Widget> widget_;

private:
    void OnCreate() override;
    void Follow(const Vec2& pixel);
    double BearingOf(const Vec2& pixel) const;

    Handle<MainGameplay> main_;
    double max_angle_;
    double angle_ = 0;
    double finger_bearing_ = 0;
    bool held_ = false;
};

}  // namespace fw
