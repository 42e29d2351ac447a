#pragma once

#include "engine/core/color.h"

namespace fw {

class MeshBuilder;

// A plain car that never moves. Its nose points towards +z.
void AddStillCar(MeshBuilder& mesh, const Color& paint, bool estate);

}  // namespace fw
