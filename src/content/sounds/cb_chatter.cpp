/*
 * Turns the lines listed in cb_radio.yaml into radio clips and gives a CBRadio the paths to play.
 * PathsOf names the clips both when they are registered and when the radio is built, so the two
 * agree as long as the data stays the same. Each clip is voiced later, by a stored function that
 * speaks the text, adds the key noise and hiss, and passes all of it through one radio filter.
 */
#include "content/sounds/cb_chatter.h"

#include "content/sounds/sound.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/speech.h"
#include "engine/core/data_file.h"
#include "engine/scene/art.h"
#include "game/gameplay/cb_radio.h"

namespace fw {
namespace {

// A clip's length is fixed before it is voiced, so it is generous and ends in silence.
constexpr double kSecondsPerLetter = 0.085, kSpareSeconds = 1.2;
constexpr double kKeyUpSeconds = 0.05, kSquelchSeconds = 0.16;
constexpr double kLowestHz = 320, kHighestHz = 3200, kSpeakerHz = 1900;
constexpr double kPace = 1.08;
constexpr double kPeak = 0.8, kVolume = 0.9;

// A cheap microphone driven hard, into a speaker the size of a hand.
Sound& ThroughTheRadio(Sound& sound) {
    sound.HighPass(kLowestHz).Overdrive(2.2);
    // The band-pass works on a copy, so the full signal stays beneath the boosted middle.
    sound.Add(Sound(sound).BandPass(kSpeakerHz, 1.5), 0.6);
    return sound.HighPass(kLowestHz).LowPass(kHighestHz).LowPass(kHighestHz);
}

// The click of the key, the voice over a faint hiss, and a burst of noise before the squelch closes.
AudioClip::Samples Transmission(const Speech& speech, double seconds) {
    Sound voice = Sound::Resampled(speech.samples, speech.sample_rate);
    const double over = kKeyUpSeconds + voice.Seconds();
    // The clip keeps the promised length: Add drops whatever part of the voice runs past the end.
    Sound noise = Sound::Once(seconds);
    noise.Noise(speech.samples.size())
        .Shape(Through({{0, 0.2},
                        {kKeyUpSeconds, 0.025},
                        {over, 0.025},
                        {over + 0.01, 0.3},
                        {over + kSquelchSeconds, 0.2},
                        {over + kSquelchSeconds + 0.01, 0}}));
    return ThroughTheRadio(noise.Add(voice.Normalize(), 1, kKeyUpSeconds)).Finish(kPeak);
}

std::shared_ptr<AudioClip> ClipOf(const DataNode& line) {
    const auto text = line.Get<std::string>("says"), voice = line.Get<std::string>("voice");
    // A line of 20 characters gets 1.2 + 20 * 0.085 = 2.9 seconds.
    const double seconds = kSpareSeconds + kSecondsPerLetter * static_cast<double>(text.size());
    return std::make_shared<AudioClip>(seconds, [=] { return Transmission(Speak(text, voice, kPace), seconds); });
}

const DataNode& Topics() { return LoadData("cb_radio.yaml"); }

std::vector<std::string> PathsOf(const std::string& topic) {
    std::vector<std::string> paths;
    while (paths.size() < Topics()[topic].size()) paths.push_back("Radio/" + topic + std::to_string(paths.size()));
    return paths;
}

}  // namespace

void RegisterChatter() {
    for (const DataNode& topic : Topics()) {
        // PathsOf yields one path for each line of the topic, so the iterator advances in step
        // with it. The stored function keeps a pointer to the line, so the loaded data must
        // outlive the registration.
        auto line = topic.begin();
        for (const std::string& path : PathsOf(topic.Key()))
            The<Art>().Register<AudioClip>(path, [line = &*line++] { return ClipOf(*line); });
    }
}

void BuildCBRadio(Object& root) {
    root.Add<AudioSource>().volume = kVolume;
    CBRadio& radio = root.Add<CBRadio>();
    radio.clips_ask_weather = PathsOf("ask_weather");
    radio.clips_ask_traffic = PathsOf("ask_traffic");
    radio.clip_reply_dry = PathsOf("reply_dry").at(0);
    radio.clip_reply_rain = PathsOf("reply_rain").at(0);
    radio.clip_reply_traffic = PathsOf("reply_traffic").at(0);
}

}  // namespace fw
