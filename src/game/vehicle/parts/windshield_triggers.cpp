/*
 * Turns enter and exit events of the tagged collider into one OnWindshield call, which each kind
 * of zone answers in its own way.
 */
#include "game/vehicle/parts/windshield_triggers.h"

#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/ui/widget.h"

namespace fw {
namespace {

bool IsWindshield(const Collider& collider) { return collider.Owner().tag == "Windshield"; }

}  // namespace

void WindshieldTrigger::OnTriggerEnter(Collider& other) {
    if (IsWindshield(other)) OnWindshield(true);
}

void WindshieldTrigger::OnTriggerExit(Collider& other) {
    if (IsWindshield(other)) OnWindshield(false);
}

void Trigger_Particle::OnWindshield(bool inside) { Owner().Require<ParticleSystem>().emitting = inside; }

void alpha_object::OnWindshield(bool inside) {
    if (!inside) return;
    // Drops a fade still under way, so that two do not lower the same alpha.
    StopAllRoutines();
    StartRoutine(FadeAway());
}

Routine alpha_object::FadeAway() {
    auto& image = Owner().Require<ui::Widget>();
    // Taken from the alpha at the start, so any fade lasts `duration`: 0.5 over 5 s falls by 0.1 a
    // second.
    const double rate = image.alpha / duration;
    while (image.alpha > 0) {
        co_await NextFrame();
        image.alpha = MoveTowards(image.alpha, 0, rate * DeltaTime());
    }
}

}  // namespace fw
