/*
 * Sets the sheen of the road materials that get wet, from the device range, the rain and the hour.
 */
#include "game/vehicle/planar_realtime_reflection.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/gameplay/main_gameplay.h"
#include "game/profile/level.h"

namespace fw {
namespace {

constexpr double kSheenInRain = 0.15;
constexpr double kSheenAtNight = 0.05;

double RoadSheen(const MainGameplay& main) {
    if (Level::GetDeviceRange() < 2) return 0;
    // Rain wins over night. The 0 is written too, which clears a sheen set earlier.
    return main.IsRaining() ? kSheenInRain : main.IsNight() ? kSheenAtNight : 0;
}

}  // namespace

void PlanarRealtimeReflection::Initiate(const MainGameplay& main) const {
    for (const MeshRenderer* road : reflective_meshes)
        for (const auto& material : road->materials)
            if (material->gets_wet) material->sheen = RoadSheen(main);
}

}  // namespace fw
