// The pieces that a truck is put together from. Their objects bear the names that Vehicle looks for.
#pragma once

#include "content/vehicles/parts/blueprint.h"
#include "content/vehicles/trucks/cab_lines.h"

namespace fw {

// Holds what the driver must not see from the seat. The rest of the outside stays in view: bonnet, visor and mirrors.
inline constexpr const char* kOutsideOnly = "outside_only";

// The same for every truck of a family.
Blueprint DrawCabExterior(const CabLines& lines);
Blueprint DrawAccessories(const CabLines& lines);
Blueprint DrawCabInterior(const CabLines& lines);
// Frame, tanks, mudguards, fifth wheel and tail lamps.
Blueprint DrawChassis(const TruckModel& model, const CabLines& lines);

// As much of the inside as shows through the windows. The door is the right-hand one.
MeshData CabSeenFromOutside(const CabLines& lines);
MeshData DoorSeenFromOutside(const CabLines& lines);

std::shared_ptr<Material> PlainPaint(const TruckFamily& family);

}  // namespace fw
