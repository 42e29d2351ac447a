/*
 * Waits for the game to run, then writes one sheen value into the shared road material; the
 * `initiated_` flag stops the polling after that.
 */
#include "game/vehicle/effects/planar_realtime_reflection.h"

#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "game/gameplay/main_gameplay.h"
#include "game/profile/level.h"

namespace fw {
namespace {

constexpr double kSheenInRain = 0.15;
constexpr double kSheenAtNight = 0.05;

}  // namespace

void PlanarRealtimeReflection::OnFrame() {
    if (initiated_) return;
    if (!main_) main_ = MainGameplay::Find();
    if (main_ && main_->go) Initiate();
}

void PlanarRealtimeReflection::Initiate() {
    initiated_ = true;
    if (!main_) main_ = MainGameplay::Find();
    const bool fast_device = Level::GetDeviceRange() >= 2;
    // Rain is tested before night, so a rainy night gets 0.15. A slow device has 0 written before
    // the component goes, because the material outlives it.
    paving_->sheen = !main_ || !fast_device ? 0
                     : main_->IsRaining()   ? kSheenInRain
                     : main_->IsNight()     ? kSheenAtNight
                                            : 0;
    if (!fast_device) Destroy(*this);
}

}  // namespace fw
