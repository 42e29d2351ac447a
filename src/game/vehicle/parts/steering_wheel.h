#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace fw {

class CarController;

// Turns the cab's wheel about its own z axis with the steering.
class SteeringWheel : public Component {
public:
    // `lock` is the turn at full steering, in degrees.
    SteeringWheel(CarController& controller, double lock);

private:
    void OnStart() override;
    void OnFrame() override;

    Handle<CarController> controller_;
    double lock_;
    Quat rest_ = kNoRotation;
    double turn_ = 0;
};

}  // namespace fw
