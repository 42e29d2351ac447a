#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/render/listed.h"
#include "engine/render/material.h"

namespace fw {

struct Particle {
    Vec3 position{};
    Vec3 velocity{};
    double size = 1;  // metres across, at birth
    double life = 1;  // seconds
    Color color;      // multiplies the style's
    double age = 0;
    double angle = 0;
};

struct ParticleStyle {
    // Each particle draws its own value from between the two.
    struct Range {
        double min = 1;
        double max = 1;
    };

    double rate = 10;  // a second
    int burst = 0;     // at once, on Play
    int most = 100;
    bool plays_at_start = true;

    Vec3 box{};          // the size of the box around the object in which they are born
    double spread = 15;  // half the cone around the object's +z along which they leave
    Range speed;
    Range life;
    Range size;
    double growth = 1;    // the size at death over the size at birth
    Vec3 acceleration{};  // in the space they move in
    double drag = 0;      // the share of their speed that they lose in a second
    bool local = false;   // they move with the object, in its space

    Color color;
    Color end_color = kWhite.WithAlpha(0);
    std::shared_ptr<Texture> texture;  // a soft puff without one
    Blend blend = Blend::kAlpha;       // additive ones shine; the others are lit by the scene
    double stretch = 0;                // sparks and jets: drawn as long as the way they go in so many seconds
    bool flat = false;                 // drops on a pane: they lie in the object's xy plane, upright
};

// Smoke, dust, sparks and spray. They are only for the eye: without a renderer none are born.
class ParticleSystem : public Listed<ParticleSystem> {
public:
    explicit ParticleSystem(ParticleStyle particle_style = {}) : style(std::move(particle_style)) {}

    ParticleStyle style;
    bool emitting = true;  // holds back new particles without stopping the system
    std::vector<Particle> particles;

    void Play();
    // Those already born live on.
    void Stop();
    bool IsPlaying() const { return playing_; }
    // As the style says.
    void Emit(int count);
    void Emit(const Particle& particle);
    // Lets so many seconds pass, beyond the game time that it follows by itself.
    void Advance(double dt);

private:
    void OnCreate() override;
    void OnLateFrame() override;

    Particle Newborn();
    double Draw(const ParticleStyle::Range& range) { return random_.Real(range.min, range.max); }

    bool playing_ = false;
    bool stopped_ = false;
    double owed_ = 0;  // particles that are due and not yet born
    Random random_{EntityId().slot};
};

}  // namespace fw
