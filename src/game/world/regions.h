// PENDING: the detail scenes.
#pragma once

#include "engine/scene/scene.h"

namespace fw {

inline void LoadRegion(const std::string& region) { The<Scenes>().Load(region, LoadMode::kAdditive); }
inline void UnloadRegion(const std::string& region) { The<Scenes>().Unload(region); }

}  // namespace fw
