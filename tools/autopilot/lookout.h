#pragma once

#include <optional>
#include <string>

#include "game/world/path.h"

namespace fw {

// Something on the line that a driver waits for.
struct Obstacle {
    double along = 0;  // metres, on the line
    double speed = 0;  // m/s, along it
    std::string name;
};

// The first between two places on the line.
std::optional<Obstacle> LookAhead(const Path& line, double from, double to, bool minds_lights);

}  // namespace fw
