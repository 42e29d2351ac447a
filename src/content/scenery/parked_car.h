#pragma once

#include <string_view>

#include "content/scenery/street_furniture.h"
#include "engine/core/color.h"

namespace fw {

// One of data/vehicles/cars.yaml, for SceneryMaterial(). Its nose points towards +z.
void AddParkedCar(MeshBuilder& mesh, std::string_view model, const Color& paint);

}  // namespace fw
