#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>

#include "engine/audio/audio_clip.h"

namespace fw {

// A value that changes with the time, in seconds.
using Contour = std::function<double(double)>;

Contour Steady(double value);
// Straight lines through {time, value} points; level before the first and after the last.
Contour Through(std::vector<std::pair<double, double>> points);

// A sound in the making. A loop is treated as a ring throughout, so that its ends always meet: filters are warm when
// they reach its start, and what is added past its end comes round again.
class Sound {
public:
    static Sound Once(double seconds) { return {seconds, false}; }
    static Sound Loop(double seconds) { return {seconds, true}; }
    // From samples at any rate.
    static Sound Resampled(const AudioClip::Samples& samples, int sample_rate);

    double Seconds() const { return static_cast<double>(samples_.size()) / AudioClip::kSampleRate; }
    // Silence of the same length and kind.
    Sound Blank() const { return {Seconds(), loop_}; }

    // Sources, which add to what is there
    Sound& Noise(std::uint64_t seed, double level = 1);
    // `harmonics` are the levels of the fundamental and its multiples. A loop is tuned to a whole number of cycles.
    Sound& Tone(const Contour& hz, std::initializer_list<double> harmonics = {1});
    Sound& Tone(double hz, std::initializer_list<double> harmonics = {1}) { return Tone(Steady(hz), harmonics); }
    // A buzz with every harmonic, for reeds and voices.
    Sound& Buzz(const Contour& hz, double level = 1);
    // A struck body's mode: it falls to a third in `decay` seconds.
    Sound& Ring(double hz, double decay, double level = 1);
    Sound& Pluck(double hz, double brightness, std::uint64_t seed);
    Sound& Add(const Sound& other, double level = 1, double at_seconds = 0);

    // Treatments
    Sound& LowPass(double hz, double resonance = 0.7) { return Filter(Band::kLow, Steady(hz), resonance); }
    Sound& HighPass(double hz, double resonance = 0.7) { return Filter(Band::kHigh, Steady(hz), resonance); }
    Sound& BandPass(double hz, double resonance) { return BandPass(Steady(hz), resonance); }
    Sound& BandPass(const Contour& hz, double resonance) { return Filter(Band::kMiddle, hz, resonance); }
    Sound& Shape(const Contour& level);
    Sound& Decay(double seconds, double attack_seconds = 0.001);
    Sound& Flutter(double hz, double depth);
    // Rounds the peaks off, the more the higher `amount` is above 1.
    Sound& Overdrive(double amount);
    Sound& Reverberate(double wet);
    Sound& Normalize(double peak = 1);

    // Free of offset, at the given peak, and for a one-shot with ends that do not click.
    AudioClip::Samples Finish(double peak);

private:
    enum class Band { kLow, kMiddle, kHigh };

    Sound(double seconds, bool loop);
    std::vector<double> Phases(const Contour& hz) const;
    Sound& Filter(Band band, const Contour& hz, double resonance);
    // Replaces each sample by step(sample, time).
    template <typename Step>
    Sound& Process(Step step);

    AudioClip::Samples samples_;
    bool loop_;
};

}  // namespace fw
