/*
 * Plays generated tones and judges the mixed output by its peak in either ear. Tests that listen
 * open the loopback first and read the mix from it; the last one leaves it closed and checks that
 * playing time still passes.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/scene/object.h"

namespace fw {
namespace {

struct AudioTest : testing::Test {
    AudioSource& AddBeep(const Vec3& position = {}) {
        // One second of a 400 Hz tone with a peak of 0.8.
        AudioClip::Samples second(AudioClip::kSampleRate);
        for (std::size_t i = 0; i < second.size(); ++i) second[i] = 0.8 * std::sin(kTau * 400 * i / second.size());
        return NewObject("beep", {position}).Add<AudioSource>(std::make_shared<AudioClip>(second));
    }

    // The peak in the left and in the right ear, once the mix has settled.
    Vec2 Listen() {
        // Lets the engine pass on changes to sources, volume and pause before the mix is read.
        engine.RunFrame();
        std::vector<float> mix(8192);
        MixLoopback(mix);
        // The second read overwrites the first, which may still hold the change from the old level
        // to the new. Samples alternate between left and right.
        MixLoopback(mix);
        Vec2 peak;
        for (std::size_t i = 0; i < mix.size(); ++i) peak[i % 2] = std::max<double>(peak[i % 2], std::abs(mix[i]));
        return peak;
    }

    Engine engine;
};

TEST_F(AudioTest, ASourceIsHeardFromItsSideAndFadesWithDistance) {
    OpenLoopback();
    // Turned by 90 degrees, the ears have the beep at negative z on their right, which is `y` in
    // the result.
    NewObject("ears", {{}, Yaw(90)}).Add<AudioListener>();
    AudioSource& beep = AddBeep({0, 0, -10});
    beep.loop = true;
    beep.blend = 1;
    beep.min_distance = 10;
    beep.Play();
    const Vec2 near = Listen();
    EXPECT_GT(near.y, 2 * near.x);

    beep.Owner().SetPosition({0, 0, -40});
    // Beyond the minimum distance loudness falls as 10 over the distance, so at 40 a quarter is
    // left.
    EXPECT_NEAR(Listen().y, near.y / 4, 0.02);
    beep.Owner().SetPosition({0, 0, -600});
    EXPECT_LT(Listen().y, 0.001);
    EXPECT_TRUE(beep.IsPlaying());
}

TEST_F(AudioTest, ThePauseSparesOnlyWhatIgnoresItAndACrowdNeverClips) {
    OpenLoopback();
    // Eight peaks of 0.8 could add up to 6.4, yet the output must stay within 1.
    for (int i = 0; i < 8; ++i) AddBeep().Play();
    const double crowd = Listen().x;
    EXPECT_GT(crowd, 0.7);
    EXPECT_LE(crowd, 1.0001);

    The<Audio>().paused = true;
    EXPECT_LT(Listen().x, 0.001);
    AudioSource& music = AddBeep();
    music.ignore_pause = true;
    music.Play();
    EXPECT_GT(Listen().x, 0.05);
    // The volume silences even a source that ignores the pause.
    The<Audio>().volume = 0;
    EXPECT_LT(Listen().x, 0.001);
}

TEST_F(AudioTest, WithoutAnOutputSourcesStillKeepTime) {
    AudioSource& beep = AddBeep();
    // At double pitch the one-second clip lasts 0.5 seconds. It has played 0.4 before the pause,
    // the 3 paused seconds do not count, and 0.15 more takes it past its end.
    beep.pitch = 2;
    beep.Play();
    engine.RunFor(0.4);
    The<Audio>().paused = true;
    engine.RunFor(3);
    EXPECT_TRUE(beep.IsPlaying());
    The<Audio>().paused = false;
    engine.RunFor(0.15);
    EXPECT_FALSE(beep.IsPlaying());
}

}  // namespace
}  // namespace fw
