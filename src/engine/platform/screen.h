#pragma once

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace fw {

// What the game is shown on. A window keeps it up to date; without one it is this made-up screen.
struct Screen : Service {
    Vec2i size{1280, 720};  // pixels
    double density = 1;     // pixels to one of the units in which the desktop reports the mouse
    bool never_sleep = false;

    double Aspect() const { return static_cast<double>(size.x) / size.y; }
};

}  // namespace fw
