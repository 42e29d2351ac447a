#pragma once

#include <functional>
#include <future>
#include <vector>

namespace fw {

// One channel of sound, in -1..1.
class AudioClip {
public:
    static constexpr int kSampleRate = 32000;
    using Samples = std::vector<float>;

    explicit AudioClip(Samples samples);
    // `render` runs on a worker, and only in a game that has a sound output.
    AudioClip(double seconds, std::function<Samples()> render);

    double Seconds() const { return seconds_; }
    bool IsRendered() const;
    // Waits for the rendering, if need be.
    const Samples& AllSamples() const { return samples_.get(); }

private:
    double seconds_;
    std::shared_future<Samples> samples_;
};

}  // namespace fw
