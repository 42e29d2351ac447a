/*
 * Synthesises audio as a chain of steps on one buffer of samples: generators add to it, and
 * filters and envelopes rewrite it through Process. Contours give a level or a frequency for each
 * moment. A sound is either played once or looped, and the flag changes many steps: looped sounds
 * wrap what runs over the end, tune their tones to whole cycles, and run filters and echoes in
 * before keeping anything. Finish comes last and sets the peak.
 */
#include "content/sounds/sound.h"

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace fw {
namespace {

constexpr double kRate = AudioClip::kSampleRate;

double TimeOf(std::size_t sample) { return static_cast<double>(sample) / kRate; }

// What has to be taken off a sawtooth near its jump, so that it does not alias.
double JumpSmoothing(double phase, double step) {
    // At the jump itself the value is -1, which lifts the sawtooth from -1 to 0, the middle of its
    // leap.
    if (phase < step) return -Square(1 - phase / step);
    return phase > 1 - step ? Square(1 + (phase - 1) / step) : 0;
}

// A delay line that feeds back into itself, a little duller each time.
struct Echo {
    explicit Echo(double seconds) : line(std::lround(seconds * kRate)) {}

    double Next(double input, double feedback, double brightness) {
        const double output = line[at];
        dulled += (output - dulled) * brightness;
        line[at] = input + dulled * feedback;
        at = (at + 1) % line.size();
        return output;
    }

    std::vector<double> line;
    std::size_t at = 0;
    double dulled = 0;
};

}  // namespace

Contour Steady(double value) {
    return [value](double) { return value; };
}

Contour Through(std::vector<std::pair<double, double>> points) {
    return [points = std::move(points)](double time) {
        // Needs at least two points, in order of time. The last pair also serves any later time.
        std::size_t next = 1;
        while (next + 1 < points.size() && points[next].first < time) ++next;
        const auto &from = points[next - 1], &to = points[next];
        return Lerp(from.second, to.second, InverseLerp(from.first, to.first, time));
    };
}

Sound::Sound(double seconds, bool loop) : samples_(std::lround(seconds * kRate)), loop_(loop) {}

Sound Sound::Resampled(const AudioClip::Samples& samples, int sample_rate) {
    Sound sound = Once(static_cast<double>(samples.size()) / sample_rate);
    return sound.Process([&](double, double time) {
        const double position = time * sample_rate;
        const auto at = [&](double index) { return samples[std::min<std::size_t>(index, samples.size() - 1)]; };
        return Lerp(at(position), at(position + 1), position - std::floor(position));
    });
}

template <typename Step>
Sound& Sound::Process(Step step) {
    // A first pass whose results are thrown away leaves filters and echoes in the state they have
    // at the end, so the loop's start follows on without a click.
    if (loop_)
        for (std::size_t i = 0; i < samples_.size(); ++i) step(samples_[i], TimeOf(i));
    for (std::size_t i = 0; i < samples_.size(); ++i) samples_[i] = static_cast<float>(step(samples_[i], TimeOf(i)));
    return *this;
}

Sound& Sound::Noise(std::uint64_t seed, double level) {
    Random random(seed);
    for (float& sample : samples_) sample += static_cast<float>(random.Real(-level, level));
    return *this;
}

std::vector<double> Sound::Phases(const Contour& hz) const {
    // One entry more than there are samples, so that Buzz can find the step after the last one.
    std::vector<double> cycles(samples_.size() + 1);
    for (std::size_t i = 0; i < samples_.size(); ++i) cycles[i + 1] = cycles[i] + hz(TimeOf(i)) / kRate;
    // A loop must end on a whole cycle: 190.4 cycles are slowed to 190. The total must not be
    // zero.
    const double tuning = loop_ ? std::round(cycles.back()) / cycles.back() : 1;
    for (double& phase : cycles) phase *= tuning;
    return cycles;
}

Sound& Sound::Tone(const Contour& hz, std::initializer_list<double> harmonics) {
    const std::vector<double> cycles = Phases(hz);
    int multiple = 0;
    for (const double level : harmonics) {
        ++multiple;
        for (std::size_t i = 0; i < samples_.size(); ++i)
            samples_[i] += static_cast<float>(level * std::sin(kTau * multiple * cycles[i]));
    }
    return *this;
}

Sound& Sound::Buzz(const Contour& hz, double level) {
    const std::vector<double> cycles = Phases(hz);
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        const double phase = Repeat(cycles[i], 1);
        samples_[i] += static_cast<float>(level * (2 * phase - 1 - JumpSmoothing(phase, cycles[i + 1] - cycles[i])));
    }
    return *this;
}

Sound& Sound::Ring(double hz, double decay, double level) {
    constexpr double kDecaysUntilSilent = 8;
    // After eight decays about 0.0003 is left. The half-millisecond attack avoids a click.
    return Add(Once(decay * kDecaysUntilSilent).Tone(hz).Decay(decay, 0.0005), level);
}

Sound& Sound::Pluck(double hz, double brightness, std::uint64_t seed) {
    constexpr int kOvertones = 9;
    constexpr double kSustain = 0.9, kPluckedAt = 0.19;  // seconds; a share of the string
    Random random(seed);
    for (int n = 1; n <= kOvertones; ++n) {
        // Overtones with a node near the plucked point are weak: the fifth gets sin(0.95 pi) =
        // 0.16.
        const double level = std::sin(kPi * n * kPluckedAt) * std::pow(brightness, n - 1) / n * random.Real(0.8, 1.2);
        // Higher overtones fade sooner: the first decays over 0.9 seconds, the ninth over 0.14.
        Add(Blank().Tone(hz * n).Decay(kSustain / std::sqrt(n * n * 0.5 + 0.5), 0.003), level);
    }
    return *this;
}

Sound& Sound::Add(const Sound& other, double level, double at_seconds) {
    std::size_t at = std::lround(std::max(at_seconds, 0.0) * kRate);
    for (const float sample : other.samples_) {
        // Sounds played once lose what runs past the end; loops wrap it round to the start.
        if (at >= samples_.size() && !loop_) break;
        samples_[at++ % samples_.size()] += static_cast<float>(sample * level);
    }
    return *this;
}

// A state-variable filter, which stays stable while its frequency moves.
Sound& Sound::Filter(Band band, const Contour& hz, double resonance) {
    const double damping = 1 / resonance;
    double band_state = 0, low_state = 0, tuned_hz = 0, gain = 0;
    return Process([&](double input, double time) {
        // The tangent is costly, so it is worked out only when the frequency changes. The
        // frequency must stay below half the sample rate, where the tangent runs to infinity.
        if (const double wanted = hz(time); wanted != tuned_hz) gain = std::tan(kPi * (tuned_hz = wanted) / kRate);
        const double high = (input - (damping + gain) * band_state - low_state) / (1 + gain * (gain + damping));
        const double middle = gain * high + band_state, low = gain * middle + low_state;
        band_state = middle + gain * high;
        low_state = low + gain * middle;
        // Scaling by the damping keeps the middle of the band at its original level, however sharp
        // the resonance.
        return band == Band::kLow ? low : band == Band::kHigh ? high : middle * damping;
    });
}

Sound& Sound::Shape(const Contour& level) {
    return Process([&](double sample, double time) { return sample * level(time); });
}

Sound& Sound::Decay(double seconds, double attack_seconds) {
    constexpr double kLastFade = 0.01;
    return Shape([=, end = Seconds()](double time) {
        // The last 10 ms are faded to zero, since the exponential alone never gets there.
        return Clamp01(time / attack_seconds) * std::exp(-time / seconds) * Clamp01((end - time) / kLastFade);
    });
}

Sound& Sound::Flutter(double hz, double depth) {
    // A loop gets a whole number of beats, and at least one, so that the seam does not show.
    if (loop_) hz = std::max(1.0, std::round(hz * Seconds())) / Seconds();
    return Shape([=](double time) { return 1 - depth * 0.5 * (1 + std::cos(kTau * hz * time)); });
}

Sound& Sound::Overdrive(double amount) {
    // Normalizing first makes `amount` mean the same at any loudness; at 2 the peak becomes
    // tanh(2) = 0.96.
    return Normalize().Process([=](double sample, double) { return std::tanh(sample * amount); });
}

Sound& Sound::Reverberate(double wet) {
    constexpr double kFeedback = 0.74, kBrightness = 0.45;
    Echo walls[] = {Echo(0.0431), Echo(0.0533), Echo(0.0617), Echo(0.0719), Echo(0.0839), Echo(0.0971)};
    return Process([&](double dry, double) {
        double reflected = 0;
        // The signs alternate, so that a steady offset, which returns alike from all the walls,
        // cancels out.
        for (Echo& wall : walls) reflected = wall.Next(dry, kFeedback, kBrightness) - reflected;
        return dry + reflected * wet / std::size(walls);
    });
}

Sound& Sound::Normalize(double peak) {
    float loudest = 0;
    for (const float sample : samples_) loudest = std::max(loudest, std::abs(sample));
    return loudest > 0 ? Shape(Steady(peak / loudest)) : *this;
}

AudioClip::Samples Sound::Finish(double peak) {
    constexpr double kLowestHeardHz = 22, kFadeIn = 0.0005, kFadeOut = 0.02;
    HighPass(kLowestHeardHz);
    // Loops are not faded, as that would leave a dip at each turn. The peak is set last because
    // the filter and the fade change it.
    if (!loop_) Shape(Through({{0, 0}, {kFadeIn, 1}, {Seconds() - kFadeOut, 1}, {Seconds(), 0}}));
    return Normalize(peak).samples_;
}

}  // namespace fw
