/*
 * Makes the sounds of buttons, rewards, the camera and the title by layering shared ingredients,
 * then lists them in a table with each clip's length and peak level.
 */
#include "content/sounds/recipes.h"
#include "engine/core/random.h"

namespace fw {
namespace {

void Arpeggio(Sound& sound, std::initializer_list<int> notes, double gap, double decay) {
    // Starts one gap early, as the loop adds the gap before each note; the first lands at 0.
    double at = -gap;
    for (const int note : notes) sound.Add(Chime(NoteHz(note), decay), 1, at += gap);
    sound.Reverberate(0.5);
}

void Coins(Sound& sound) {
    Scatter(sound, 16, 1, [](Random& random) { return Clink(random.Real(3000, 5200), 0.03); });
    // The decay fades the scattered clinks only; the one added afterwards keeps its full level at
    // the start.
    sound.Decay(0.25).Add(Clink(3600, 0.05), 0.6);
}

void Shutter(Sound& sound) {
    sound.Add(Hiss(0.03, 3000, 2)).Add(Clink(1500, 0.003), 0.5);
    sound.Add(Hiss(0.05, 2200, 3), 0.9, 0.085).Add(Thud(320, 0.006, 4), 0.6, 0.09);
}

// A truck passes, and leaves a chord behind.
void Title(Sound& sound) {
    sound.Noise(5).BandPass(Through({{0, 200}, {0.7, 1100}, {1.6, 260}}), 1.2).Normalize(0.8);
    sound.Shape(Through({{0, 0}, {0.7, 1}, {1.7, 0}})).Add(Thud(55, 0.16, 6), 0.8, 0.7);
    double at = 0.68;
    // The first note comes at 0.705 seconds, just after the truck is loudest, and the others
    // follow 25 ms apart. The note number doubles as the seed.
    for (const int note : {50, 57, 62, 66, 69})
        sound.Add(Sound::Once(2).Pluck(NoteHz(note), 0.8, note), 0.45, at += 0.025);
    // The fade comes after the reverberation so that the echoes die away too.
    sound.Reverberate(0.8).Shape(Through({{2, 1}, {sound.Seconds(), 0}}));
}

using enum Playing;
constexpr SoundRecipe kRecipes[] = {
    {"click", kOnce, 0.07, 0.22, [](Sound& sound) { sound.Ring(1150, 0.006).Ring(520, 0.009, 0.6); }},
    {"popup_green", kOnce, 0.9, 0.35,
     [](Sound& sound) {
         Arpeggio(sound, {76, 81}, 0.09, 0.13);
     }},
    {"popup_red", kOnce, 0.9, 0.4,
     [](Sound& sound) {
         Arpeggio(sound, {64, 58}, 0.14, 0.14);
     }},
    {"coin_pickup", kOnce, 1, 0.4,
     [](Sound& sound) {
         Arpeggio(sound, {84, 88, 91, 96}, 0.055, 0.12);
     }},
    {"job_done", kOnce, 2.6, 0.5,
     [](Sound& sound) {
         Arpeggio(sound, {62, 66, 69, 74, 78, 81}, 0.11, 0.4);
     }},
    {"coins", kOnce, 0.7, 0.4, Coins},
    {"camera_shutter", kOnce, 0.2, 0.5, Shutter},
    {"title", kOnce, 2.8, 0.5, Title},
};

}  // namespace

std::span<const SoundRecipe> InterfaceSounds() { return kRecipes; }

}  // namespace fw
