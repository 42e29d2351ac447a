// Everything on a truck that is not its engine: air, brakes, tyres, doors and crashes.
#include "content/sounds/recipes.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

namespace fw {
namespace {

// 185 and 186 Hz beat against each other once a second, so the swell fits the one-second loop, and
// each pitch makes a whole number of cycles in it.
void AirHorn(Sound& sound) {
    sound.Buzz(Steady(185)).Buzz(Steady(233), 0.9).Buzz(Steady(186), 0.3);
    // Filters change a sound in place, so the resonant band is taken from a copy and laid over the
    // dry horn. The low-pass follows the overdrive to trim the harmonics that it adds.
    sound.Add(Sound(sound).BandPass(1100, 2), 1.5).Overdrive(2).LowPass(3800);
}

// The relay closes as the lamps light, 0.65 s into each second, and opens as they go dark.
void BlinkerRelay(Sound& sound) {
    sound.Add(Clink(1900, 0.004).Ring(620, 0.004), 1, 0.65).Add(Clink(1350, 0.004).Ring(480, 0.004), 0.7, 0.98);
}

void ReversingBeeper(Sound& sound) {
    sound.Tone(1040, {1, 0.1, 0.2}).Shape(Through({{0, 0}, {0.01, 1}, {0.45, 1}, {0.47, 0}}));
}

void BrakeSqueal(Sound& sound) {
    // Both noises are brought to a peak of 1 before they are mixed, so 0.7 is the true ratio
    // between them however much each filter took away.
    sound.Noise(1).BandPass(2650, 60).Normalize().Add(sound.Blank().Noise(2).BandPass(700, 0.8).Normalize(), 0.7);
}

void BrakeDisc(Sound& sound) {
    BrakeSqueal(sound);
    // The squeal alone is shaped: the hiss joins afterwards, or it would be faded in too. The
    // envelope ends with the clip, which must last longer than 1.2 s to keep the points in order.
    sound.Flutter(11, 0.3).Shape(Through({{0, 0}, {0.3, 1}, {1.2, 0.8}, {sound.Seconds(), 0}}));
    sound.Add(Hiss(0.25, 3000, 3), 0.8);
}

void Skid(Sound& sound) {
    // The pitch is also the seed, so the three bands come from different noise. Their levels fall
    // as the pitch rises: about 1.03, 0.68 and 0.5.
    for (const double hz : {780.0, 1170.0, 1590.0}) sound.Add(sound.Blank().Noise(hz).BandPass(hz, 22), 800 / hz);
    sound.Overdrive(2).Add(sound.Blank().Noise(4).LowPass(500).Normalize(), 0.4);
}

void Scrape(Sound& sound) {
    Scatter(sound, 260, 5, [](Random& random) { return Clink(random.Real(700, 3200), 0.006); });
    sound.Normalize().Add(sound.Blank().Noise(6).BandPass(420, 1).Flutter(23, 0.5).Normalize(), 0.8);
}

void Wind(Sound& sound) {
    // The filter swings once and three times per loop, both whole numbers, so it ends where it
    // began. Its centre stays between about 287 and 473 Hz.
    const double lap = kTau / sound.Seconds();
    sound.Noise(7).BandPass([lap](double t) { return 380 + 90 * std::sin(lap * t) + 40 * std::sin(3 * lap * t); }, 0.6);
    sound.LowPass(1500).Normalize().Add(sound.Blank().Noise(8).LowPass(110).Normalize(), 0.8);
}

// A rumble with so many stones a second thrown up in it.
void Rolling(Sound& sound, double rustle_hz, int stones_per_second) {
    // The count follows the length, so the density holds: 110 stones a second make 220 in a
    // two-second loop.
    Scatter(sound, static_cast<int>(stones_per_second * sound.Seconds()), 9,
            [](Random& random) { return Clink(random.Real(500, 2200), 0.002); });
    sound.Normalize(0.6).Add(sound.Blank().Noise(10).LowPass(130).Flutter(7, 0.4).Normalize());
    sound.Add(sound.Blank().Noise(11).BandPass(rustle_hz, 0.6).Normalize(), 0.3);
}

void RainOnTheRoof(Sound& sound) {
    Scatter(sound, 700, 12, [](Random& random) { return Clink(random.Real(350, 1500), 0.003); });
    sound.Normalize().Add(sound.Blank().Noise(13).BandPass(1400, 0.5).Normalize(), 0.3).LowPass(3500);
}

void Crash(Sound& sound, double violence) {
    Sound debris = sound.Blank();
    Scatter(debris, static_cast<int>(70 * violence), 14, [&](Random& random) {
        // Drawn in a statement of its own because C++ leaves the order of arguments open, and the
        // same seed should give the same debris everywhere.
        const double hz = random.Real(250, 1200 + 3500 * violence);
        return Clink(hz, random.Real(0.008, 0.04));
    });
    // Violence 1 gives 70 pieces, a decay of 0.16 s and an overdrive of 2.5; 0.25 gives 17 pieces,
    // 0.07 s and 1.375. The thud joins after the decay and keeps its own.
    sound.Noise(15).BandPass(600, 0.5).Decay(0.04 + 0.12 * violence).Normalize(0.9).Add(Thud(52, 0.08, 16), 1.2);
    sound.Add(debris.Decay(sound.Seconds() / 4).Normalize(), 0.6 * violence).Overdrive(1 + 1.5 * violence);
}

void DoorOpen(Sound& sound) {
    sound.Add(Clink(850, 0.008), 0.5).Add(Thud(150, 0.02, 17), 1, 0.07);
    // The contour counts from the creak's own start. Placed at 0.14 s, the creak ends at 0.54 s,
    // inside the 0.6 s clip.
    sound.Add(Sound::Once(0.4).Noise(18).BandPass(Through({{0, 500}, {0.4, 760}}), 18).Decay(0.2, 0.1), 1, 0.14);
}

// The door takes a moment to swing shut.
void DoorClose(Sound& sound) { sound.Add(Thud(72, 0.045, 19), 1, 0.35).Add(Clink(1050, 0.007), 0.25, 0.365); }

void Suspension(Sound& sound) {
    sound.Add(Thud(58, 0.05, 20)).Add(Clink(410, 0.02), 0.15, 0.04).Add(Hiss(0.3, 2000, 21), 0.12, 0.05);
}

void HandbrakeOn(Sound& sound) { sound.Add(Thud(190, 0.012, 22), 0.6).Add(Hiss(0.9, 3100, 23), 1, 0.04); }
void HandbrakeOff(Sound& sound) { sound.Add(Thud(230, 0.012, 24), 0.8).Add(Hiss(0.5, 1900, 25), 0.7, 0.03); }
void GearShift(Sound& sound) { sound.Add(Thud(120, 0.015, 26)).Add(Hiss(0.18, 3600, 27), 0.5, 0.03); }
void DoubleHiss(Sound& sound) { sound.Add(Hiss(0.22, 4200, 28), 0.8).Add(Hiss(0.9, 3300, 29), 1, 0.24); }

void WhistlingBlowoff(Sound& sound) {
    sound.Tone(Through({{0, 3300}, {sound.Seconds(), 1900}})).Decay(0.14, 0.01).Add(Hiss(0.6, 4500, 30), 2.5);
}

void FlutteringBlowoff(Sound& sound) {
    sound.Noise(31).BandPass(Through({{0, 2300}, {sound.Seconds(), 1100}}), 5).Flutter(17, 0.95).Decay(0.25, 0.01);
}

using enum Playing;
// Name, playing, seconds, peak and maker. Many makers place their parts at fixed times, so check
// them before changing a length: DoubleHiss starts its second hiss at 0.24 s and needs 0.9 s more
// of the 1.2.
constexpr SoundRecipe kRecipes[] = {
    {"horn", kLooped, 1, 0.75, AirHorn},
    {"blink", kLooped, 1, 0.4, BlinkerRelay},
    {"reverse", kLooped, 1, 0.5, ReversingBeeper},
    {"brake_squeal", kLooped, 2, 0.25, BrakeSqueal},
    {"skid", kLooped, 2, 0.7, Skid},
    {"scrape", kLooped, 2, 0.5, Scrape},
    {"wind", kLooped, 4, 0.4, Wind},
    {"roll_grass", kLooped, 2, 0.4, [](Sound& sound) { Rolling(sound, 1100, 4); }},
    {"roll_sand", kLooped, 2, 0.4, [](Sound& sound) { Rolling(sound, 2400, 25); }},
    {"roll_offroad", kLooped, 2, 0.45, [](Sound& sound) { Rolling(sound, 700, 110); }},
    {"interior_rain", kLooped, 4, 0.45, RainOnTheRoof},
    {"suspension", kOnce, 0.4, 0.5, Suspension},
    {"handbrake_on", kOnce, 1, 0.6, HandbrakeOn},
    {"handbrake_off", kOnce, 0.6, 0.5, HandbrakeOff},
    {"door_open", kOnce, 0.6, 0.6, DoorOpen},
    {"door_close", kOnce, 0.8, 0.85, DoorClose},
    {"brake_disc", kOnce, 2, 0.6, BrakeDisc},
    {"brake_release", kOnce, 0.5, 0.8, [](Sound& sound) { sound.Add(Hiss(0.5, 2800, 32)); }},
    {"air0", kOnce, 0.7, 0.55, [](Sound& sound) { sound.Add(Hiss(0.7, 3800, 33)); }},
    {"air1", kOnce, 1.3, 0.5, [](Sound& sound) { sound.Add(Hiss(1.3, 2700, 34)); }},
    {"air2", kOnce, 1.2, 0.5, DoubleHiss},
    {"crash_high", kOnce, 1.5, 0.9, [](Sound& sound) { Crash(sound, 1); }},
    {"crash_low", kOnce, 0.6, 0.75, [](Sound& sound) { Crash(sound, 0.25); }},
    {"abs", kOnce, 0.1, 0.4, [](Sound& sound) { sound.Add(Thud(140, 0.008, 35)).Add(Hiss(0.06, 2500, 36), 0.4); }},
    {"shift", kOnce, 0.25, 0.18, GearShift},
    {"blowoff0", kOnce, 0.6, 0.35, WhistlingBlowoff},
    {"blowoff1", kOnce, 0.8, 0.4, FlutteringBlowoff},
};

}  // namespace

std::span<const SoundRecipe> TruckSounds() { return kRecipes; }

}  // namespace fw
