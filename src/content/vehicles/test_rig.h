// Bare rigs, with no art and no rules, for measuring how a chassis drives.
#pragma once

#include "content/vehicles/chassis.h"

namespace fw {

enum class RigKind { kSolo, kTrailer, kDoubleSet };

// A flat road, so many metres square.
Object& BuildTestTrack(const Pose& pose, double size);
// Returns the tractor, standing at rest with its trailers coupled.
Object& BuildTestRig(RigKind kind, const Pose& pose, const TractorMeasures& measures = {});

}  // namespace fw
