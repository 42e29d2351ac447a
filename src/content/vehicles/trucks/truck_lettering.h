// The names and the registration that a truck leaves the factory with.
#pragma once

#include "content/vehicles/parts/blueprint.h"
#include "content/vehicles/trucks/cab_lines.h"

namespace fw {

// Where the maker's name stands on the front, in (x, y).
Outline BadgeArea(const CabLines& lines);
// That name, the model's on each side, and a place for the owner's.
void AddCabLettering(Blueprint& parent, const CabLines& lines);
// These are the middles of the number plate and of the right-hand mudflap.
void AddTailLettering(Blueprint& parent, const TruckFamily& family, const Vec3& plate, const Vec3& mudflap);

}  // namespace fw
