#pragma once

#include "content/scenery/street_furniture.h"
#include "engine/core/color.h"

namespace fw {

// The measures that a car's mesh and its painted side agree on, in metres.
inline constexpr double kCarWaist = 0.95;
inline constexpr double kCarWheelRadius = 0.33;
inline constexpr double kCarAxleZ = 1.3;

// A plain car that never moves. Its nose points towards +z.
void AddStillCar(MeshBuilder& mesh, const Color& paint, bool estate);

}  // namespace fw
