#include "game/vehicle/effects/planar_realtime_reflection.h"

#include "engine/core/clock.h"
#include "engine/render/material.h"
#include "game/gameplay/main_gameplay.h"
#include "game/profile/level.h"

namespace fw {
namespace {

constexpr double kSheenInRain = 0.15;
constexpr double kSheenAtNight = 0.05;
constexpr double kSheenPerSecond = 0.01;

double RoadSheen(const MainGameplay& main) {
    return main.IsRaining() ? kSheenInRain : main.IsNight() ? kSheenAtNight : 0;
}

}  // namespace

void PlanarRealtimeReflection::OnStart() { Initiate(); }

void PlanarRealtimeReflection::Initiate() {
    main_ = MainGameplay::Find();
    SetEnabled(main_ && Level::GetDeviceRange() >= 2);
    paving_->sheen = IsEnabled() ? RoadSheen(*main_) : 0;
}

void PlanarRealtimeReflection::OnFrame() {
    paving_->sheen = MoveTowards(paving_->sheen, RoadSheen(*main_), kSheenPerSecond * DeltaTime());
}

}  // namespace fw
