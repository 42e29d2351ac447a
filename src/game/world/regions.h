// The five regions of the world, numbered 1 to 5, and the scenes that hold them.
#pragma once

#include <string>
#include <vector>

#include "game/profile/city.h"

namespace fw {

inline constexpr int kRegionCount = std::size(RegionTable::kRegions);

int RegionOfCity(CityId city);
inline std::string RegionScene(int region) { return std::string(RegionTable::kRegions[region - 1]); }
// Those of a region's two detail scenes that this device is strong enough for.
std::vector<std::string> DetailScenesOf(const std::string& region_scene);

// Beside the scenes that are loaded. The ground is there by the next frame; the detail follows in the background.
void LoadRegion(const std::string& region_scene);
void UnloadRegion(const std::string& region_scene);

}  // namespace fw
