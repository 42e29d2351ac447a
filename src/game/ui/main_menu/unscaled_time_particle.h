#pragma once

#include "engine/core/clock.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"

namespace fw {

// Keeps the particles of its object moving while the game's time stands still.
class UnscaledTimeParticle : public Component {
    static constexpr double kStandingTimeScale = 0.01;

    void OnCreate() override { particles_ = Owner().Require<ParticleSystem>(); }
    void OnFrame() override {
        if (The<Clock>().time_scale < kStandingTimeScale) particles_->Advance(RealDeltaTime());
    }

    Handle<ParticleSystem> particles_;
};

}  // namespace fw
