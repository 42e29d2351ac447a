/*
 * Moves and ages the particles once per late frame, drops the dead, then turns elapsed time into
 * births. The burst and the steady rate feed one fractional debt, owed_, which Advance pays out in
 * whole particles.
 */
#include "engine/render/particle_system.h"

#include "engine/core/clock.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"

namespace fw {

// A Stop before creation wins over plays_at_start, as nothing clears stopped_ again.
void ParticleSystem::OnCreate() {
    if (style.plays_at_start && !stopped_) Play();
}

void ParticleSystem::Play() {
    if (!std::exchange(playing_, true)) owed_ += style.burst;
}

void ParticleSystem::Stop() {
    playing_ = false;
    stopped_ = true;
    owed_ = 0;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Emit(Newborn());
}

void ParticleSystem::Emit(const Particle& particle) {
    // Births over the cap are lost, not postponed: Advance has already taken them off owed_.
    if (IsDrawing() && std::ssize(particles) < style.most) particles.push_back(particle);
}

Particle ParticleSystem::Newborn() {
    const Vec3 in_box = style.box * (Vec3{random_.Unit(), random_.Unit(), random_.Unit()} - 0.5);
    const Quat off_axis = Euler(0, 0, random_.Real(0, 360)) * Yaw(style.spread * std::sqrt(random_.Unit()));
    const Pose space = style.local ? Pose{} : Owner().WorldPose();
    return {.position = space * in_box,
            .velocity = space.rotation * off_axis * kForward * Draw(style.speed),
            .size = Draw(style.size),
            .life = Draw(style.life),
            .angle = style.flat ? 0 : random_.Real(0, 360)};
}

void ParticleSystem::OnLateFrame() { Advance(DeltaTime()); }

void ParticleSystem::Advance(double dt) {
    if (!IsDrawing()) return;
    // Without the floor, a drag of 4 over a step of 0.5 s would give -1 and turn the particles
    // round.
    const double kept_speed = std::max(0.0, 1 - style.drag * dt);
    for (Particle& particle : particles) {
        particle.velocity = particle.velocity * kept_speed + style.acceleration * dt;
        particle.position += particle.velocity * dt;
        particle.age += dt;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });

    if (playing_ && emitting) owed_ += style.rate * dt;
    // At 10 a second and steps of 0.016 s, the seventh step brings the debt to 1.12: one is born
    // and 0.12 carries over.
    const int due = static_cast<int>(owed_);
    owed_ -= due;
    Emit(due);
}

}  // namespace fw
