#pragma once

#include "engine/core/math.h"
#include "engine/scene/handle.h"

namespace fw {

class MainGameplay;
enum class AutoGear;

// The autopilot's only hold on the truck: the controls that a player has, with the reach that the settings give them.
class HandsAndFeet {
public:
    // It is an Error if the gearbox is not automatic.
    explicit HandsAndFeet(MainGameplay& main);

    // The middle of the rear axles, which is the point that it keeps on the line.
    Vec3 RearAxle() const;
    double Nose() const { return nose_; }  // metres ahead of the rear axle
    double Speed() const;                  // m/s, either way

    // Starts the engine and lets the handbrake go, where that is needed.
    void GetReady(AutoGear gear);
    // On the arc that takes the rear axle through the point, ahead or behind.
    void SteerThrough(const Vec3& point);
    void HoldSpeed(double speed);
    void LetGo();

private:
    double Understeer(double curvature) const;
    void Steer(double lock);
    void Press(double gas, double brake);

    Handle<MainGameplay> main_;
    Vec3 rear_axle_{};  // in the truck's space
    double wheelbase_ = 0;
    double nose_ = 0;
    double full_lock_ = 0;  // degrees
};

}  // namespace fw
