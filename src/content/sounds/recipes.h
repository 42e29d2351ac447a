#pragma once

#include <span>

#include "content/sounds/sound.h"

namespace fw {

class Random;

enum class Playing { kOnce, kLooped };

// How the clip "Sounds/" + name is made: `make` fills a silence of the given length.
struct SoundRecipe {
    const char* name;
    Playing playing;
    double seconds;
    double peak;
    void (*make)(Sound&);
};

std::span<const SoundRecipe> EngineSounds();
std::span<const SoundRecipe> TruckSounds();
std::span<const SoundRecipe> WorldSounds();
std::span<const SoundRecipe> InterfaceSounds();
std::span<const SoundRecipe> Music();

// Ingredients that several recipes share.

// Compressed air, let out at once and dying away.
Sound Hiss(double seconds, double hz, std::uint64_t seed);
// Something heavy, knocked.
Sound Thud(double hz, double decay, std::uint64_t seed);
// Something small and hard, knocked.
Sound Clink(double hz, double decay);
// A bar of a chime.
Sound Chime(double hz, double decay);
// Strews `count` sounds of `make` over `sound` at random times and levels.
void Scatter(Sound& sound, int count, std::uint64_t seed, const std::function<Sound(Random&)>& make);
// Equal temperament; note 69 is 440 Hz.
double NoteHz(int note);

}  // namespace fw
