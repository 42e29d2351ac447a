// The roadside, and the people on it.
#include "content/sounds/recipes.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

namespace fw {
namespace {

// A throat at `pitch`, through a mouth whose two resonances make the vowel.
Sound Vowel(double seconds, const Contour& pitch, const Contour& first, const Contour& second, double breath) {
    // The throat is copied for each resonance because BandPass works in place: one filter after
    // the other would leave little but what passes both. The result peaks at 1, so callers set its
    // level.
    const Sound throat = Sound::Once(seconds).Buzz(pitch).Noise(1, breath).LowPass(2600);
    return Sound(throat).BandPass(first, 5).Add(Sound(throat).BandPass(second, 8), 0.6).Normalize();
}

void Yawn(Sound& sound) {
    const Sound breath_in = Sound::Once(0.8).Noise(2).BandPass(Through({{0, 900}, {0.8, 1400}}), 2.5).Normalize();
    sound.Add(Sound(breath_in).Shape(Through({{0, 0}, {0.6, 1}, {0.8, 0}})), 0.25);
    Sound sigh = Vowel(1.6, Through({{0, 190}, {0.3, 215}, {1.6, 92}}), Through({{0, 760}, {0.9, 680}, {1.6, 320}}),
                       Through({{0, 1250}, {1.6, 800}}), 0.9);
    // The breath in ends at 0.8 s and the sigh starts at 0.75, so they overlap slightly. The sigh
    // ends at 2.35 s, within the 2.4 s clip.
    sound.Add(sigh.Shape(Through({{0, 0}, {0.25, 1}, {1, 0.7}, {1.6, 0}})), 1, 0.75);
}

// Too garbled to follow, like any police radio.
void PoliceChatter(Sound& sound) {
    constexpr double kOpens = 0.2, kCloses = 0.4;
    Random random(3);
    // Syllables start before 3.4 s in a four-second clip and last at most 0.2 s, so the last is
    // over when the closing hiss begins at 3.6.
    for (double at = kOpens; at < sound.Seconds() - kCloses - 0.2;) {
        const double length = random.Real(0.08, 0.2), pitch = random.Real(112, 142);
        const auto glide = [&](double low, double high) {
            // Braced lists are evaluated left to right, so the start of a glide is drawn before
            // its end and the chatter comes out the same each time.
            return Through({{0, random.Real(low, high)}, {length, random.Real(low, high)}});
        };
        const Contour first = glide(320, 780), second = glide(1000, 2200);
        Sound syllable = Vowel(length, Through({{0, pitch}, {length, pitch * 0.93}}), first, second, 0.2);
        // These points stay in order only for a length above 0.05 s; the shortest, 0.08, gives 0,
        // 0.02, 0.05 and 0.08.
        sound.Add(syllable.Shape(Through({{0, 0}, {0.02, 1}, {length - 0.03, 0.8}, {length, 0}})), 1, at);
        at += length + (random.Chance(0.18) ? 0.25 : 0.015);
    }
    sound.Noise(4, 0.06).Add(Hiss(0.25, 2000, 5), 0.7).Add(Hiss(0.3, 2000, 6), 0.8, sound.Seconds() - kCloses);
    // The whole mix goes through this, hisses included, and the low-pass also trims what the
    // overdrive adds.
    sound.HighPass(450).Overdrive(3).LowPass(2800);
}

void Siren(Sound& sound) {
    sound.Tone([](double t) { return Repeat(t, 0.8) < 0.4 ? 466 : 622; }, {1, 0.3, 0.45, 0.1, 0.15});
    sound.Shape(Through({{0, 0}, {0.05, 1}, {1.3, 1}, {sound.Seconds(), 0}})).Reverberate(0.5);
}

void Eat(Sound& sound) {
    for (int bite = 0; bite < 4; ++bite) {
        Sound crunch = Sound::Once(0.22);
        Scatter(crunch, 45, bite, [](Random& random) { return Clink(random.Real(500, 3000), 0.0015); });
        // Bites start at 0, 0.36, 0.72 and 1.08 s, at levels 1, 1/2, 1/3 and 1/4. The 1.0 matters:
        // integer division would silence every bite after the first.
        sound.Add(crunch.Decay(0.07).Normalize().Add(Thud(130, 0.02, bite), 0.4), 1.0 / (1 + bite), bite * 0.36);
    }
}

void Spit(Sound& sound) { sound.Add(Thud(210, 0.008, 7), 0.7).Add(Hiss(0.2, 2600, 8).Flutter(45, 0.6), 1, 0.015); }

void Rails(Sound& sound, double clack) {
    constexpr double kCarriageSeconds = 1;
    sound.Noise(9).LowPass(170).Normalize().Add(sound.Blank().Noise(10).BandPass(900, 1.2).Normalize(), 0.22);
    // A two-second loop holds two carriages, at 0 and 1 s. Keep the length a whole number of
    // seconds, or the beat stumbles where the loop joins.
    for (int carriage = 0; carriage < sound.Seconds() / kCarriageSeconds; ++carriage)
        for (const double axle : {0.0, 0.11, 0.36, 0.47})
            sound.Add(Thud(105, 0.02, carriage).Add(Clink(640, 0.012), 0.3), clack, carriage * kCarriageSeconds + axle);
}

void Tram(Sound& sound) {
    Rails(sound, 0.35);
    sound.Tone(310, {0.12, 0.07, 0.04});
}

void Gate(Sound& sound) {
    sound.Buzz(Through({{0, 60}, {0.25, 112}, {1.3, 108}, {1.5, 70}})).Noise(11, 0.3).BandPass(520, 1.2).Normalize(0.6);
    // The thud falls into the motor's run-down from 1.3 to 1.5 s, and is added after the shaping
    // so that it is not faded too.
    sound.Shape(Through({{0, 0}, {0.15, 1}, {1.3, 1}, {1.5, 0}})).Add(Thud(140, 0.025, 12), 0.8, 1.42);
}

void FenceBreak(Sound& sound) {
    Scatter(sound, 22, 13, [](Random& random) { return Thud(random.Real(180, 620), 0.012, 14); });
    sound.Decay(0.25).Normalize().Add(Thud(110, 0.03, 15)).Add(Hiss(0.08, 1800, 16), 0.8);
}

void CarWash(Sound& sound) {
    sound.Noise(17).BandPass(2800, 0.6).Flutter(1, 0.3).Normalize();
    sound.Add(sound.Blank().Noise(18).BandPass(380, 1).Flutter(9, 0.8).Normalize(), 0.9).Tone(100, {0.08, 0.04});
}

void FuelPump(Sound& sound) {
    Scatter(sound, 90, 19, [](Random& random) {
        // Drawn once because the bubble rises from it by half: 600 Hz ends at 900.
        const double hz = random.Real(280, 900);
        return Sound::Once(0.06).Tone(Through({{0, hz}, {0.06, hz * 1.5}})).Decay(0.014);
    });
    sound.Normalize(0.5).Add(sound.Blank().Noise(20).BandPass(1200, 0.7).Normalize(), 0.4).Tone(98, {0.25, 0.15, 0.06});
}

void Workshop(Sound& sound) {
    for (const double burst : {0.1, 0.75}) {
        sound.Add(Hiss(0.55, 2400, 21), 0.5, burst);
        // Twelve blows 0.032 s apart span 0.352 s, well within the 0.55 s of air.
        for (int blow = 0; blow < 12; ++blow) sound.Add(Clink(1250, 0.005), 0.5, burst + blow * 0.032);
    }
    for (const double blow : {1.55, 1.85, 2.15}) sound.Add(Clink(930, 0.045).Add(Thud(170, 0.015, 22)), 0.6, blow);
    sound.Reverberate(0.6);
}

void Birds(Sound& sound) {
    Scatter(sound, 9, 23, [](Random& random) {
        const double hz = random.Real(2600, 4200), bend = random.Real(0.7, 1.35);
        const Sound chirp = Sound::Once(0.08).Tone(Through({{0, hz}, {0.08, hz * bend}})).Decay(0.04, 0.015);
        Sound call = Sound::Once(0.6);
        // The count is drawn once and then counts down: 3 gives chirps at 0.22, 0.11 and 0 s.
        for (int i = random.Int(2, 6); i-- > 0;) call.Add(chirp, 1, i * 0.11);
        return call;
    });
}

void Rain(Sound& sound) {
    Scatter(sound, 900, 24, [](Random& random) { return Clink(random.Real(1500, 5000), 0.001); });
    sound.Normalize(0.6).Add(sound.Blank().Noise(25).BandPass(2600, 0.4).Normalize()).LowPass(7000);
}

void CarHorn(Sound& sound) {
    sound.Buzz(Steady(415)).Buzz(Steady(505)).BandPass(1900, 1).Overdrive(2).LowPass(4500);
    // One held chord is gated into two blasts, from 0 to 0.18 s and from 0.26 to 0.7 s.
    sound.Shape(Through({{0, 0}, {0.015, 1}, {0.16, 1}, {0.18, 0}, {0.26, 0}, {0.275, 1}, {0.66, 1}, {0.7, 0}}));
}

using enum Playing;
// Looped lengths belong to the rhythm of their makers: the crossing bell has one stroke in half a
// second, and what rings longer comes round beneath the next.
constexpr SoundRecipe kRecipes[] = {
    {"rain", kLooped, 4, 0.35, Rain},
    {"birds", kLooped, 7, 0.25, Birds},
    {"train", kLooped, 2, 0.85, [](Sound& sound) { Rails(sound, 1); }},
    {"tram", kLooped, 2, 0.6, Tram},
    {"crossing_bell", kLooped, 0.5, 0.5, [](Sound& sound) { sound.Add(Clink(1180, 0.16)); }},
    {"car_wash", kLooped, 3, 0.5, CarWash},
    {"fuel_refill", kLooped, 3, 0.4, FuelPump},
    {"repair", kLooped, 2.6, 0.5, Workshop},
    {"car_horn", kOnce, 0.72, 0.5, CarHorn},
    {"gate", kOnce, 1.7, 0.45, Gate},
    {"fence_break", kOnce, 0.8, 0.75, FenceBreak},
    {"police_siren", kOnce, 2, 0.4, Siren},
    {"police_chatter", kOnce, 4, 0.35, PoliceChatter},
    {"eat", kOnce, 1.4, 0.5, Eat},
    {"yawn", kOnce, 2.4, 0.5, Yawn},
    {"spit", kOnce, 0.25, 0.4, Spit},
};

}  // namespace

std::span<const SoundRecipe> WorldSounds() { return kRecipes; }

}  // namespace fw
