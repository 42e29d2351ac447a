// Particles that push. Both sit beside a ParticleSystem whose particles move in the world's space.
#pragma once

#include "engine/scene/component.h"

namespace fw {

class ParticleSystem;

// Reports what its object's particles run into.
class ParticleProbe : public Component {
    void OnCreate() override;
    void OnStep() override;
    virtual void OnParticleHit(Collider& other) = 0;

    Handle<ParticleSystem> system_;
};

// Each hit pushes its own body away from what was hit.
class Particel_Collider : public ParticleProbe {
    void OnParticleHit(Collider& other) override;
};

// Each hit pushes the other body away.
class teste : public ParticleProbe {
    void OnParticleHit(Collider& other) override;
};

}  // namespace fw
