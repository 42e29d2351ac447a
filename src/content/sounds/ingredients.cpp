/*
 * Builds short one-shot sounds for recipes to mix in, with the caller's seed making noise and
 * scatter repeatable.
 */
#include "content/sounds/recipes.h"
#include "engine/core/random.h"

namespace fw {

Sound Hiss(double seconds, double hz, std::uint64_t seed) {
    const Contour falling_pressure = Through({{0, hz * 1.2}, {seconds, hz * 0.7}});
    return Sound::Once(seconds).Noise(seed).BandPass(falling_pressure, 0.9).Decay(seconds / 3.5, 0.012).Normalize();
}

Sound Thud(double hz, double decay, std::uint64_t seed) {
    // Seven decays bring the ring down to about a thousandth, so the end is not heard.
    Sound thud = Sound::Once(decay * 7).Noise(seed).LowPass(hz * 7).Decay(decay * 0.4).Normalize(0.7);
    return thud.Ring(hz, decay).Ring(hz * 1.71, decay * 0.6, 0.5).Ring(hz * 2.9, decay * 0.4, 0.3).Normalize();
}

Sound Clink(double hz, double decay) {
    return Sound::Once(decay * 7).Ring(hz, decay).Ring(hz * 1.59, decay * 0.7, 0.6).Ring(hz * 2.14, decay * 0.4, 0.4);
}

Sound Chime(double hz, double decay) {
    return Sound::Once(decay * 7).Ring(hz, decay).Ring(hz * 2, decay * 0.5, 0.25).Ring(hz * 4, decay * 0.15, 0.15);
}

void Scatter(Sound& sound, int count, std::uint64_t seed, const std::function<Sound(Random&)>& make) {
    Random random(seed);
    for (int i = 0; i < count; ++i) {
        const double level = random.Real(0.25, 1), at = random.Real(0, sound.Seconds());
        // In a loop a late sound wraps round to the start; otherwise it is cut off at the end.
        sound.Add(make(random), level, at);
    }
}

// Twelve notes double the pitch, so 57 gives 220 Hz and 81 gives 880.
double NoteHz(int note) { return 440 * std::exp2((note - 69) / 12.0); }

}  // namespace fw
