/*
 * Loads each registered audio clip and measures loudness, peak and steepest step in one pass over
 * its samples. An engine has to exist before the sounds are registered and looked up.
 */
#include "content/sounds/sounds.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/engine.h"
#include "engine/scene/art.h"

namespace fw {
namespace {

TEST(Sounds, EveryClipIsAudibleUnclippedAndJoinsWithoutAClick) {
    Engine engine;
    RegisterSounds();
    for (const std::string& path : The<Art>().Paths<AudioClip>()) {
        const auto clip = The<Art>().Load<AudioClip>(path);
        const AudioClip::Samples& samples = clip->AllSamples();
        double energy = 0, peak = 0, steepest = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            energy += Square(samples[i]);
            peak = std::max<double>(peak, std::abs(samples[i]));
            steepest = std::max<double>(steepest, std::abs(samples[i] - samples[i - 1]));
        }
        EXPECT_GT(std::sqrt(energy / samples.size()), 0.005) << path;
        EXPECT_LT(peak, 0.95) << path;
        // When a clip repeats, its last sample is followed by its first. That jump may be no
        // larger than the steepest step inside the clip, or it would be heard as a click.
        EXPECT_LE(std::abs(samples.front() - samples.back()), steepest) << path;
    }
}

}  // namespace
}  // namespace fw
