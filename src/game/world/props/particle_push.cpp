/*
 * Casts a ray for each particle in every step and hands what it hits to a subclass, which applies
 * a force to one of the two sides. Hits in the same step add up.
 */
#include "game/world/props/particle_push.h"

#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"

namespace fw {
namespace {

constexpr double kNewtonsPerHit = 5;

void PushAway(RigidBody* body, const Object& from) {
    if (body) body->AddForce(Normalized(body->Owner().Position() - from.Position()) * kNewtonsPerHit);
}

}  // namespace

void ParticleProbe::OnCreate() { system_ = Owner().Require<ParticleSystem>(); }

void ParticleProbe::OnStep() {
    for (const Particle& particle : system_->particles) {
        // The ray covers one step's travel: at 10 m/s and 0.02 seconds, 0.2 metres.
        const double reach = glm::length(particle.velocity) * DeltaTime();
        const auto hit = Raycast(particle.position, Normalized(particle.velocity), reach);
        // Particles start at their own object, so hits on it or on what hangs below it don't
        // count.
        if (hit && !hit->collider->Owner().IsUnder(Owner())) OnParticleHit(*hit->collider);
    }
}

void Particel_Collider::OnParticleHit(Collider& other) { PushAway(Owner().Get<RigidBody>(), other.Owner()); }

void teste::OnParticleHit(Collider& other) { PushAway(other.Body(), Owner()); }

}  // namespace fw
