// Two loops of sixteen bars for guitar, bass, pad and brushes: the chords twice over, with the tune the second time.
#include "content/sounds/recipes.h"
#include "engine/core/random.h"

namespace fw {
namespace {

constexpr int kChordCount = 8;
constexpr int kBars = 2 * kChordCount;
constexpr int kEighthsPerBar = 8;
constexpr int kRest = 0;

// Notes are numbered as NoteHz takes them. A root of 50 with a major third gives the strings 50,
// 57, 62, 66 and 69.
struct Chord {
    int root;
    int third;  // semitones above the root: 4 major, 3 minor

    // Low to high, as the guitar frets it.
    int String(int index) const { return root + std::array{0, 7, 12, 12 + third, 19}[index]; }
};

// `picking` holds string numbers from 0 to 4 for Chord::String, while `tune` holds note numbers or
// kRest, one row a bar.
struct Song {
    double beats_per_minute;
    Chord chords[kChordCount];
    int picking[kEighthsPerBar];  // strings
    int tune[kChordCount][kEighthsPerBar];
    double drums;

    // At 100 beats a minute an eighth lasts 0.3 seconds and the 128 eighths 38.4; at 80 they last
    // 0.375 and 48.
    constexpr double Eighth() const { return 30 / beats_per_minute; }
    constexpr double Seconds() const { return kBars * kEighthsPerBar * Eighth(); }
};

constexpr Song kOpenRoad{
    .beats_per_minute = 100,
    .chords = {{50, 4}, {45, 4}, {47, 3}, {43, 4}, {50, 4}, {45, 4}, {43, 4}, {45, 4}},
    .picking = {0, 2, 3, 1, 4, 2, 3, 2},
    .tune = {{74, 0, 0, 76, 78, 0, 81, 0},
             {76, 0, 0, 0, 0, 0, 73, 76},
             {78, 0, 0, 76, 74, 0, 71, 0},
             {74, 0, 0, 0, 0, 0, 71, 73},
             {74, 0, 0, 76, 78, 0, 81, 0},
             {83, 0, 81, 0, 76, 0, 0, 78},
             {79, 0, 78, 0, 74, 0, 71, 0},
             {76, 0, 0, 0, 0, 0, 0, 0}},
    .drums = 1,
};

constexpr Song kLayBy{
    .beats_per_minute = 80,
    .chords = {{45, 3}, {41, 4}, {48, 4}, {43, 4}, {45, 3}, {50, 3}, {41, 4}, {43, 4}},
    .picking = {0, 1, 2, 3, 4, 3, 2, 1},
    .tune = {{76, 0, 0, 0, 72, 0, 74, 76},
             {72, 0, 0, 0, 69, 0, 0, 0},
             {67, 0, 72, 0, 76, 0, 79, 0},
             {74, 0, 0, 0, 0, 0, 0, 0},
             {76, 0, 0, 0, 81, 0, 79, 76},
             {77, 0, 0, 0, 74, 0, 0, 0},
             {72, 0, 0, 74, 76, 0, 72, 0},
             {71, 0, 0, 0, 0, 0, 0, 0}},
    .drums = 0.4,
};

// Writes straight into a sound it does not own; that sound and the song must outlive it.
class Band {
public:
    Band(Sound& sound, const Song& song) : sound_(sound), song_(song) {}

    void PlayBar(int bar) {
        const Chord& chord = song_.chords[bar % kChordCount];
        const double bar_seconds = kEighthsPerBar * song_.Eighth();
        // The pad outlasts the bar by half a second; after the last bar that end wraps round to
        // the start of the loop.
        sound_.Add(Pad(chord, bar_seconds), 0.05, bar * bar_seconds);
        for (int eighth = 0; eighth < kEighthsPerBar; ++eighth) {
            const double at = bar * bar_seconds + eighth * song_.Eighth();
            // One touch for both guitar and drums makes them swell together.
            const double touch = random_.Real(0.8, 1);
            sound_.Add(Guitar(chord.String(song_.picking[eighth])), 0.42 * touch, at);
            if (eighth == 0 || eighth == 3 || eighth == 4) sound_.Add(Bass(chord.root), eighth == 3 ? 0.2 : 0.34, at);
            if (const int note = song_.tune[bar % kChordCount][eighth]; note != kRest && bar >= kChordCount)
                sound_.Add(Chime(NoteHz(note), 0.42), 0.26, at);
            Drum(eighth, at, touch * song_.drums);
        }
    }

private:
    const Sound& Guitar(int note) {
        // A pluck is costly to build and often repeated, so it is kept by note. References into a
        // std::map stay valid when others are added.
        const auto known = plucks_.find(note);
        if (known != plucks_.end()) return known->second;
        return plucks_.emplace(note, Sound::Once(1.6).Pluck(NoteHz(note), 0.85, note).Decay(1.2)).first->second;
    }

    static Sound Bass(int root) { return Sound::Once(0.9).Tone(NoteHz(root - 12), {1, 0.5, 0.15}).Decay(0.3, 0.008); }

    static Sound Pad(const Chord& chord, double bar_seconds) {
        constexpr double kOverlap = 0.5, kDetune = 1.004;
        Sound pad = Sound::Once(bar_seconds + kOverlap);
        for (int string = 2; string <= 4; ++string) {
            const double hz = NoteHz(chord.String(string));
            // Two slightly mistuned sawtooths beat against each other: at 294 Hz they lie about
            // 2.3 Hz apart.
            pad.Buzz(Steady(hz * kDetune)).Buzz(Steady(hz / kDetune));
        }
        // The half-second rise meets the fall of the bar before, so the two levels add up to one.
        return pad.LowPass(800).Shape(Through({{0, 0}, {kOverlap, 1}, {bar_seconds, 1}, {pad.Seconds(), 0}}));
    }

    void Drum(int eighth, double at, double level) {
        sound_.Add(Hiss(0.09, 7000, eighth), (eighth % 2 ? 0.06 : 0.035) * level, at);
        // Thuds fall on beats one and three, the longer hiss on two and four.
        if (eighth % 4 == 0) sound_.Add(Thud(56, 0.05, 1).LowPass(300), 0.35 * level, at);
        if (eighth % 4 == 2) sound_.Add(Hiss(0.22, 2300, eighth), 0.16 * level, at);
    }

    Sound& sound_;
    const Song& song_;
    Random random_;
    std::map<int, Sound> plucks_;
};

void Perform(Sound& sound, const Song& song) {
    Band band(sound, song);
    for (int bar = 0; bar < kBars; ++bar) band.PlayBar(bar);
    // Reverberating the finished mix once puts all the instruments in the same room, and in a loop
    // the echoes of the end are heard at the start.
    sound.Reverberate(0.55);
}

// Seconds() makes each loop exactly sixteen bars; a shorter one would fold the last bars over the
// first.
constexpr SoundRecipe kRecipes[] = {
    {"menu_theme", Playing::kLooped, kOpenRoad.Seconds(), 0.55, [](Sound& sound) { Perform(sound, kOpenRoad); }},
    {"pause_theme", Playing::kLooped, kLayBy.Seconds(), 0.4, [](Sound& sound) { Perform(sound, kLayBy); }},
};

}  // namespace

std::span<const SoundRecipe> Music() { return kRecipes; }

}  // namespace fw
