#pragma once

#include <functional>
#include <vector>

#include "content/world/chunk.h"
#include "engine/scene/scene.h"

namespace fw {

// Runs the jobs on all cores. The builder then turns their chunks into objects under one root named after the scene.
SceneBuilder PrepareChunks(const std::vector<ChunkJob>& jobs);

}  // namespace fw
