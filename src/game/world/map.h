#pragma once

#include "engine/scene/component.h"

namespace fw {

// PENDING: the marker of a city.
class Map : public Component {};

}  // namespace fw
