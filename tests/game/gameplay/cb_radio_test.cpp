/*
 * Checks the CB radio by letting game time pass and looking at the clip on its speaker. Two tests
 * time its calls and replies; the last one reads the samples of the clips themselves, because a
 * reply would cut off a question that was still being spoken.
 */
#include "game/gameplay/cb_radio.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/art.h"
#include "engine/weather/weather_system.h"
#include "game/gameplay/game_fixture.h"

namespace fw {
namespace {

class Radio : public GameTest {
protected:
    const AudioSource& Speaker() const { return main->cb_radio->Owner().Require<AudioSource>(); }
    bool Says(const std::string& clip) const {
        return Speaker().IsPlaying() && Speaker().clip == The<Art>().Load<AudioClip>("Radio/" + clip);
    }
};

TEST_F(Radio, AnswersTheLastQuestionAfterItsDelayAndAsTheWeatherIs) {
    Start();
    main->cb_radio->AskWeather();
    Wait(3);
    // Asking again at 3 s starts the five seconds anew: the question still holds at 7.9 s and the
    // reply is there at 8.1 s. The weather turns after the question, so the reply must be chosen
    // when it is given.
    main->cb_radio->AskWeather();
    main->weather_system->state = Weather::kDownpour;
    main->weather_system->Settle();
    Wait(4.9);
    EXPECT_TRUE(Says("ask_weather0"));
    Wait(0.2);
    EXPECT_TRUE(Says("reply_rain0"));

    main->cb_radio->AskTraffic();
    Wait(2.9);
    EXPECT_TRUE(Says("ask_traffic0"));
    Wait(0.2);
    EXPECT_TRUE(Says("reply_traffic0"));
}

TEST_F(Radio, SomeoneFirstCallsAfter200Seconds) {
    Start();
    Wait(196);
    EXPECT_FALSE(Speaker().clip);
    Wait(2);
    EXPECT_TRUE(Speaker().IsPlaying());
}

TEST_F(Radio, EveryLineIsSpokenAndEndsInTime) {
    constexpr double kShortestLine = 1.5;
    const std::map<std::string, double> answered_after{{"Radio/ask_weather0", 5}, {"Radio/ask_traffic0", 3}};
    for (const std::string& path : The<Art>().Paths<AudioClip>()) {
        if (!path.starts_with("Radio/")) continue;
        const auto clip = The<Art>().Load<AudioClip>(path);
        const AudioClip::Samples& samples = clip->AllSamples();
        const auto last = std::find_if(samples.rbegin(), samples.rend(), [](float x) { return std::abs(x) > 0.01; });
        // Searched from the end, a last loud sample at index 4 gives a distance of 5, the number
        // of samples up to and including it. A silent clip gives 0 and fails the first check.
        const double over = static_cast<double>(samples.rend() - last) / AudioClip::kSampleRate;
        EXPECT_GT(over, kShortestLine) << path;
        // A question must be over before its answer is due; any other line must leave a tenth of a
        // second of quiet at its end.
        EXPECT_LT(over, answered_after.contains(path) ? answered_after.at(path) : clip->Seconds() - 0.1) << path;
    }
}

}  // namespace
}  // namespace fw
