// The three scenes of a region. Each function does the heavy work, on any thread, and returns what is left to do.
#pragma once

#include "engine/scene/scene.h"

namespace fw {

// Everything that the rules need, and enough besides to look like a place.
SceneBuilder PrepareRegion(int region);
// Parked cars, benches, shelters, billboards, marker posts and bushes.
SceneBuilder PrepareStreetDetail(int region);
// Birds, and fences and loads that a truck can knock over.
SceneBuilder PrepareLivingDetail(int region);

}  // namespace fw
