/*
 * Steps the glass through its textures from wet to wiped. Init shows stage 0, WipeWater notes the
 * time, and OnLateFrame moves on from it.
 */
#include "game/vehicle/parts/water_drops_animator.h"

#include "engine/core/clock.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/art.h"

namespace fw {
namespace {

constexpr double kSecondsPerStage = 1;
constexpr double kDropsOpacity = 0.75;

}  // namespace

WaterDropsAnimator::WaterDropsAnimator(MeshRenderer& glass) : glass_(glass) {
    for (int stage = 0; stage < kStageCount; ++stage)
        water_textures_[stage] = The<Art>().Load<Texture>(fmt::format("VehicleComponents/water_drops{}", stage));
}

void WaterDropsAnimator::Init() {
    glass_->OwnMaterial().color = kWhite.WithAlpha(kDropsOpacity);
    wiped_at_.reset();
    Show(0);
}

void WaterDropsAnimator::WipeWater() {
    // Keeps the time of the first wipe, since a caller may repeat this every frame. OnLateFrame
    // relies on a stage being set whenever a time is.
    if (stage_ && !wiped_at_) wiped_at_ = Now();
}

void WaterDropsAnimator::OnLateFrame() {
    if (!wiped_at_) return;
    const int next = *stage_ + 1;
    // Stage 1 comes after 1 s and stage 2 after 2 s, both counted from the wipe.
    if (next < kStageCount && SecondsSince(*wiped_at_) > next * kSecondsPerStage) Show(next);
}

void WaterDropsAnimator::Show(int stage) {
    stage_ = stage;
    glass_->OwnMaterial().texture = water_textures_[stage];
}

}  // namespace fw
