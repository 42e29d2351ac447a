/*
 * Puts finished samples and samples still to be rendered behind one shared future, so that readers
 * treat them alike.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/sound_output.h"

namespace fw {

AudioClip::AudioClip(Samples samples) : seconds_(static_cast<double>(samples.size()) / kSampleRate) {
    std::promise<Samples> ready;
    ready.set_value(std::move(samples));
    samples_ = ready.get_future();
}

AudioClip::AudioClip(double seconds, std::function<Samples()> render)
    : seconds_(seconds),
      samples_(std::async(FindService<SoundOutput>() ? std::launch::async : std::launch::deferred, std::move(render))) {
}

// A deferred render answers "deferred", not "timeout", so it counts as rendered although the first
// AllSamples call does the work.
bool AudioClip::IsRendered() const { return samples_.wait_for(std::chrono::seconds(0)) != std::future_status::timeout; }

}  // namespace fw
