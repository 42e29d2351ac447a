#pragma once

#include <optional>
#include <string>

namespace fw {

class Course;

// Something on the line that a driver waits for.
struct Obstacle {
    double along = 0;  // metres, on the line
    double speed = 0;  // m/s, along it
    std::string name;
};

// The first that matters to a truck whose nose is so far along the line, at that speed in m/s.
std::optional<Obstacle> LookAhead(const Course& course, double nose, double speed, bool minds_signals);

}  // namespace fw
