#pragma once

#include "engine/scene/component.h"

namespace fw {

// A speed camera. It sits on its trigger zone.
class Radar : public Component {
public:
    int speed_limit = 90;  // km/h

    int GetSpeedLimit() const { return speed_limit; }
};

}  // namespace fw
