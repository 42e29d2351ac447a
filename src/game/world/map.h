#pragma once

#include "engine/scene/component.h"

namespace fw {

// PENDING: the marker of a city.
class Map : public Component {
public:
    int id = 0;
    bool isCity = true;
    Handle<Object> init_spawn;
};

}  // namespace fw
