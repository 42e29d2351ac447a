/*
 * Shows rain as particles, or on a basic device as painted drops. A change of weather goes through
 * SetRaining, which also starts or stops the sound, while the wipers are an animation that has the
 * painted drops cleared in OnLateFrame.
 */
#include "game/vehicle/parts/windscreen.h"

#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/scene/animator.h"
#include "game/vehicle/fittings.h"
#include "game/vehicle/parts/water_drops_animator.h"
#include "game/vehicle/vehicle_sounds.h"

namespace fw {
namespace {

constexpr double kWiperFade = 0.1;  // seconds

}  // namespace

Windscreen::Windscreen(Object& wipers, AudioSource& rain_sound)
    : wipers_anim_(wipers.Require<Animator>()), rain_sound_(rain_sound) {
    for (const char* name : {"Rain_Drips", "Spashes_A", "Spashes_B"})
        drops_.emplace_back(wipers.Require<ParticleSystem>(name));
}

void Windscreen::SetGlass(MeshRenderer& glass) {
    // Must come before the rain starts, because the drops are painted only when the weather turns.
    if (IsBasicDevice()) painted_drops_ = Owner().Add<WaterDropsAnimator>(glass);
}

void Windscreen::SetRaining(bool raining) {
    // Stores the new state, which ShowRain reads below, and stops if it is the old one; otherwise
    // Init would wet a wiped glass again.
    if (raining == std::exchange(raining_, raining)) return;
    if (raining && painted_drops_) painted_drops_->Init();
    SetPlaying(rain_sound_, raining);
    ShowRain();
}

void Windscreen::Refresh() {
    ShowRain();
    wipers_anim_->Play(wipers_on_ ? "wipe" : "idle");
}

void Windscreen::WiperSwitch() {
    wipers_on_ = !wipers_on_;
    wipers_anim_->CrossFade(wipers_on_ ? "wipe" : "idle", kWiperFade);
}

void Windscreen::OnLateFrame() {
    if (wipers_on_ && painted_drops_) painted_drops_->WipeWater();
}

void Windscreen::ShowRain() {
    const bool flows = raining_ && !IsBasicDevice();
    for (ParticleSystem* drops : drops_) SetRunning(*drops, flows);
}

}  // namespace fw
