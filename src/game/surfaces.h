// What the ground may be made of, for Collider::SetMaterial. Roads have no material.
#pragma once

#include "engine/physics/collider.h"

namespace fw {

inline constexpr SurfaceMaterial kTrackSurface{0.6};
inline constexpr SurfaceMaterial kGrassSurface{0.5};
inline constexpr SurfaceMaterial kSandSurface{0.7};
inline constexpr SurfaceMaterial kOffRoadSurface{0.55};  // verges and fields, where a truck raises dust

}  // namespace fw
