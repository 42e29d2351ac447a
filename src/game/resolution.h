#pragma once

#include <optional>

#include "engine/core/math.h"

namespace fw {

// The pixels in which the world is drawn at a resolution level: 0 low to 2 high. Nothing for any other level.
std::optional<Vec2i> ResolutionFor(int level, const Vec2i& native);
// Applies the stored level, or a share of it, as the scale at which the world is drawn inside the window.
void SetResolution(double share = 1);

}  // namespace fw
