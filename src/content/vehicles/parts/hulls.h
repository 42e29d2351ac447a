// Smooth bodies, as the right half of a shape that is the same on both sides.
#pragma once

#include <vector>

#include "content/vehicles/parts/shell.h"

namespace fw {

// A level slice through an upright body.
struct Storey {
    double y;
    double half_width, front, back;
    double front_corner, back_corner;  // radii
    double bow = 0;                    // how far the middle of the front stands ahead of its corners
};

// From the lowest storey up. The last is roofed with edges of that radius, to the height `roof`.
Shell UprightHull(std::vector<Storey> storeys, double roof, double edge_radius);

// A slice across a body that lies along the vehicle.
struct Station {
    double z;
    double half_width, bottom, top;
    double shoulder;  // radius between side and top
};

// From the front station back, and open underneath. The front is closed with corners of the radius `nose`.
Shell LyingHull(std::vector<Station> stations, double nose);

}  // namespace fw
