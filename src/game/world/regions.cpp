/*
 * Maps cities to region numbers and loads or unloads a region's base scene with its detail scenes.
 * The detail names are the base name plus a suffix, and the device decides which of them are
 * loaded.
 */
#include "game/world/regions.h"

#include "engine/core/device.h"
#include "engine/scene/scene.h"
#include "game/profile/level.h"

namespace fw {
namespace {

// A device must exceed both.
constexpr struct {
    const char* suffix;
    int device_class;
    // A device of class 2 with 3000 MB gets "_A" but not "_B", for want of memory.
    int memory_mb;
} kDetailScenes[] = {{"_A", 0, 2700}, {"_B", 1, 3500}};

}  // namespace

int RegionOfCity(CityId city) {
    const auto& scenes = RegionTable::kRegions;
    // The table counts from 0 and regions from 1, hence the added one; RegionScene takes it off
    // again.
    return static_cast<int>(std::find(std::begin(scenes), std::end(scenes), RegionTable::Of(city)) - scenes) + 1;
}

std::vector<std::string> DetailScenesOf(const std::string& region_scene) {
    std::vector<std::string> scenes;
    for (const auto& detail : kDetailScenes)
        if (Level::GetDeviceRange() > detail.device_class && The<Device>().memory_mb > detail.memory_mb)
            scenes.push_back(region_scene + detail.suffix);
    return scenes;
}

void LoadRegion(const std::string& region_scene) {
    The<Scenes>().Load(region_scene, LoadMode::kAdditive);
    for (const std::string& detail : DetailScenesOf(region_scene))
        The<Scenes>().LoadInBackground(detail, LoadMode::kAdditive);
}

// Whatever the device's class is now: the settings may have lowered it since the detail was loaded.
void UnloadRegion(const std::string& region_scene) {
    The<Scenes>().Unload(region_scene);
    // Both suffixes are tried, including one that was never loaded.
    for (const auto& detail : kDetailScenes) The<Scenes>().Unload(region_scene + detail.suffix);
}

}  // namespace fw
