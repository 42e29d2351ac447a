#pragma once

#include "engine/scene/component.h"

namespace fw {

// The wheel that a finger turns in the driving mode OnScreenWheel.
class TouchSteeringWheel : public Component {
public:
    // From -1, fully left, to 1.
    double XAxis() const { return x_axis_; }

private:
    double x_axis_ = 0;
};

}  // namespace fw
