/*
 * Plays radio speech through one audio source, so a new clip cuts off the one before. A question
 * sets a flag and stamps the time, and the late frame update answers it once the delay has passed.
 * The same update starts chatter after a long enough silence. A clip is at first only cued, and
 * that update plays it once it has been rendered.
 */
#include "game/gameplay/cb_radio.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/art.h"
#include "game/gameplay/main_gameplay.h"
#include "game/profile/level.h"
#include "game/ui/fly_panel.h"

namespace fw {
namespace {

// Seconds
constexpr int kShortestSilence = 300, kLongestSilence = 699;
constexpr double kWeatherReplyDelay = 5, kTrafficReplyDelay = 3;

constexpr int kTopicDraws = 50;  // the odd ones are about the traffic

}  // namespace

void CBRadio::OnStart() {
    main_ = MainGameplay::Find();
    sound_player_ = Owner().Require<AudioSource>();
    last_update_ = Now();
}

void CBRadio::AskWeather() {
    Transmit(clips_ask_weather.front());
    need_reply_weather_ = true;
    last_update_reply_ = Now();
}

void CBRadio::AskTraffic() {
    Transmit(clips_ask_traffic.front());
    need_reply_traffic_ = true;
    last_update_reply_ = Now();
}

void CBRadio::ReplyWeather() { Transmit(main_->IsRaining() ? clip_reply_rain : clip_reply_dry); }

void CBRadio::ReplyTraffic() { Transmit(clip_reply_traffic); }

void CBRadio::Generic() { Transmit(The<SharedRandom>().Pick(clips_ask_weather)); }

void CBRadio::OnLateFrame() {
    if (SecondsSince(last_update_) > ask_time_) Chatter();
    // Both questions share one time stamp, so a second question puts off the answer to the first.
    // Weather asked at 0 s and traffic at 2 s are answered just after 7 s and 5 s.
    const double waited = SecondsSince(last_update_reply_);
    // The flag is read and cleared in one step, and only once the delay is over, so each question
    // gets one answer.
    if (waited > kWeatherReplyDelay && std::exchange(need_reply_weather_, false)) ReplyWeather();
    if (waited > kTrafficReplyDelay && std::exchange(need_reply_traffic_, false)) ReplyTraffic();
    if (cued_ && sound_player_->clip->IsRendered()) {
        cued_ = false;
        sound_player_->Play();
    }
}

void CBRadio::Chatter() {
    // Stamped before the multiplayer test, so that there too the next try waits for `ask_time_`
    // again.
    last_update_ = Now();
    if (Level::multiplayer) return;
    const bool about_traffic = RandomInt(0, kTopicDraws) % 2 == 1;
    Play(The<SharedRandom>().Pick(about_traffic ? clips_ask_traffic : clips_ask_weather));
    ask_time_ = RandomInt(kShortestSilence, kLongestSilence + 1);
}

void CBRadio::Transmit(const std::string& clip) {
    main_->panels.Panel_CBRadio->Hide(true);
    Play(clip);
}

void CBRadio::Play(const std::string& clip) {
    sound_player_->Stop();
    sound_player_->clip = The<Art>().Load<AudioClip>(clip);
    cued_ = true;
}

}  // namespace fw
