// Engines, built up from their firing pulses.
#include "content/sounds/recipes.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

namespace fw {
namespace {

// RunEngine reads the cylinders and their unevenness, and Firing shapes each pulse from the rest.
struct EngineVoice {
    int cylinders;
    double exhaust_hz;  // the pipe's lowest resonance
    double growl;       // how much of the pipe's higher resonances is heard
    double clatter;     // the knock of the combustion
    double unevenness;  // between the cylinders, which gives the throb below the firing rate
};

constexpr EngineVoice kDieselPulling{6, 62, 1.0, 0.30, 0.22};
constexpr EngineVoice kDieselIdling{6, 58, 0.45, 0.36, 0.30};
constexpr EngineVoice kPetrolCar{4, 95, 0.4, 0.04, 0.08};
constexpr EngineVoice kMotorbike{2, 130, 1.1, 0.10, 0.25};

// At pitch 1. Both give a whole number of engine cycles in a loop of two seconds.
constexpr double kDieselRpm = 1080;
// A cycle takes two turns of the crank: in two seconds the diesels make 18 cycles, the car 40 and
// the motorbike, at 3600, 60.
constexpr double kPetrolRpm = 2400;
// The boom below this would use up the headroom without being heard on a phone or a laptop.
constexpr double kLowestOnSmallSpeakersHz = 110;

Sound Firing(const EngineVoice& voice, Random& random) {
    Sound pulse = Sound::Once(0.14);
    const double hz = voice.exhaust_hz;
    // The resonances are not whole multiples, and the higher ones die sooner, which makes a thump
    // rather than a note. Only those from the third up follow `growl`.
    pulse.Ring(hz, 0.017).Ring(hz * 2.1, 0.012, 0.8).Ring(hz * 3.4, 0.009, 0.7 * voice.growl);
    pulse.Ring(hz * 5.3, 0.006, 0.55 * voice.growl).Ring(hz * 8.2, 0.004, 0.35 * voice.growl);
    pulse.Add(Sound::Once(0.04).Noise(random.Bits()).LowPass(hz * 10).Decay(0.008).Normalize(), 0.45 * voice.growl);
    const double knock_hz = random.Real(1100, 1700);
    return pulse.Add(Sound::Once(0.02).Noise(random.Bits()).BandPass(knock_hz, 1.4).Decay(0.003).Normalize(),
                     voice.clatter);
}

// Fires the cylinders in turn for as long as the crank goes round, each as hard as `effort` says.
void RunEngine(Sound& sound, const EngineVoice& voice, const Contour& rpm, const Contour& effort = Steady(1)) {
    // The gap between firings grows without bound as the engine slows, so it counts as stopped at
    // this speed.
    constexpr double kStoppedRpm = 40, kTimingJitter = 0.0004;
    Random random(voice.cylinders);
    std::vector<double> strengths(voice.cylinders);
    // Drawn once for each cylinder, so that the same pattern comes round every cycle; the 7
    // percent drawn at each firing does not repeat.
    for (double& strength : strengths) strength = 1 + random.Real(-voice.unevenness, voice.unevenness);

    double time = 0;
    // The small margin keeps rounding errors from admitting one more firing at the very end, which
    // in a loop would land on top of the first.
    for (int firing = 0; time < sound.Seconds() - 1e-6 && rpm(time) > kStoppedRpm; ++firing) {
        const double level = effort(time) * strengths[firing % voice.cylinders] * random.Real(0.93, 1.07);
        // The jitter shifts only this pulse and not the running time, so it does not add up and
        // the loop still closes.
        const double at = time + random.Real(0, kTimingJitter);
        sound.Add(Firing(voice, random), level, at);
        // Each cylinder fires once in two turns, or 120 / rpm seconds: six at 1080 fire every 18.5
        // ms, 108 times in the loop.
        time += 120 / (rpm(time) * voice.cylinders);
    }
    sound.Normalize();
}

void PullingDiesel(Sound& sound) {
    RunEngine(sound, kDieselPulling, Steady(kDieselRpm));
    // The narrow band turns noise into a whistle. It joins after the overdrive, which would
    // otherwise grind it into the engine.
    const Sound turbo = sound.Blank().Noise(3).BandPass(2100, 40).Normalize();
    sound.HighPass(kLowestOnSmallSpeakersHz).Overdrive(2).Add(turbo, 0.04).LowPass(4200);
}

void IdlingDiesel(Sound& sound) {
    RunEngine(sound, kDieselIdling, Steady(kDieselRpm));
    sound.HighPass(kLowestOnSmallSpeakersHz)
        .Overdrive(1.3)
        .Add(sound.Blank().Noise(4).BandPass(500, 0.6).Normalize(), 0.06)
        .LowPass(4200);
}

void StarterMotor(Sound& sound) {
    constexpr double kCompressionsPerSecond = 9;
    sound.Buzz([](double t) { return 190 + 28 * std::sin(kTau * kCompressionsPerSecond * t); }, 0.6).Noise(5, 0.4);
    sound.BandPass(700, 0.8).Flutter(kCompressionsPerSecond, 0.6).Normalize();
    for (int beat = 0; beat < sound.Seconds() * kCompressionsPerSecond; ++beat)
        sound.Add(Thud(65, 0.025, beat), 0.7, beat / kCompressionsPerSecond);
}

void StartEngine(Sound& sound) {
    RunEngine(sound, kDieselIdling, Through({{0, 180}, {0.55, 220}, {0.95, 1250}, {1.6, 900}}),
              Through({{0.5, 0}, {0.7, 1}, {1.1, 0.9}, {1.8, 0}}));
    // The starter is made apart so that it can fade out between 0.62 and 0.8 seconds, while the
    // engine's effort climbs from 0.5 seconds on.
    Sound starter = Sound::Once(0.8);
    StarterMotor(starter);
    sound.Add(starter.Shape(Through({{0, 0}, {0.03, 1}, {0.62, 1}, {0.8, 0}})), 0.5).Add(Clink(900, 0.012), 0.25);
}

void StopEngine(Sound& sound) {
    // The speed falls to 40 at about 0.94 seconds, where the firing ends; the thud at 0.9 and the
    // hiss at 1.05 mark the stop.
    RunEngine(sound, kDieselIdling, Through({{0, 850}, {0.5, 330}, {1, 0}}), Through({{0, 1}, {1, 0.35}}));
    sound.Add(Thud(48, 0.06, 6), 0.4, 0.9).Add(Hiss(0.5, 3200, 7), 0.25, 1.05);
}

void EngineBrake(Sound& sound) {
    constexpr EngineVoice kBarking{3, 85, 1.6, 0.5, 0.1};
    RunEngine(sound, kBarking, Through({{0, 1750}, {sound.Seconds(), 1500}}));
    sound.Overdrive(3).LowPass(2600).Shape(
        Through({{0, 0}, {0.06, 1}, {sound.Seconds() - 0.1, 1}, {sound.Seconds(), 0}}));
}

void Car(Sound& sound) {
    RunEngine(sound, kPetrolCar, Steady(kPetrolRpm));
    sound.LowPass(900).Add(sound.Blank().Noise(8).BandPass(750, 0.7).Normalize(), 0.35);
}

void Bike(Sound& sound) {
    RunEngine(sound, kMotorbike, Steady(kPetrolRpm * 1.5));
    sound.Overdrive(2.5).LowPass(3000);
}

void Gearbox(Sound& sound) {
    // In a loop of one second, 420, 633 and 14 are whole counts, so neither the tones nor the
    // flutter need retuning.
    sound.Tone(420, {1, 0.35, 0.12}).Tone(633, {0.3}).Flutter(14, 0.25).Noise(9, 0.1).LowPass(1800);
}

using enum Playing;
// The two-second engine loops depend on the speeds above: another length may cut a cycle at the
// seam.
constexpr SoundRecipe kRecipes[] = {
    {"engine_load", kLooped, 2, 0.9, PullingDiesel},
    {"engine_idle", kLooped, 2, 0.9, IdlingDiesel},
    {"traffic_truck_engine", kLooped, 2, 0.7, PullingDiesel},
    {"car_engine", kLooped, 2, 0.6, Car},
    {"bike_engine", kLooped, 2, 0.55, Bike},
    {"starter", kLooped, 1, 0.4, StarterMotor},
    {"transmission", kLooped, 1, 0.07, Gearbox},
    {"start_engine", kOnce, 1.8, 0.75, StartEngine},
    {"stop_engine", kOnce, 1.6, 0.6, StopEngine},
    {"engine_brake", kOnce, 2.5, 0.45, EngineBrake},
};

}  // namespace

std::span<const SoundRecipe> EngineSounds() { return kRecipes; }

}  // namespace fw
