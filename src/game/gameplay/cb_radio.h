#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace fw {

class AudioSource;
class MainGameplay;

// Other drivers' chatter, and their answers to the player. Its object carries the AudioSource.
class CBRadio : public Component {
public:
    // Art paths. The first of each list is the player's own question.
    std::vector<std::string> clips_ask_weather, clips_ask_traffic;
    std::string clip_reply_dry, clip_reply_rain, clip_reply_traffic;

    // Each puts the radio's panel away.
    void AskWeather();
    void AskTraffic();
    void ReplyWeather();
    void ReplyTraffic();
    // Small talk, which nobody answers.
    void Generic();

private:
    static constexpr double kFirstChatterSeconds = 200;

    void OnStart() override;
    void OnLateFrame() override;

    void Chatter();
    void Transmit(const std::string& clip);
    void Play(const std::string& clip);

    Handle<MainGameplay> main_;
    Handle<AudioSource> sound_player_;
    bool cued_ = false;  // the clip is still being voiced
    double last_update_ = 0;
    double ask_time_ = kFirstChatterSeconds;
    double last_update_reply_ = 0;
    bool need_reply_weather_ = false;
    bool need_reply_traffic_ = false;
};

}  // namespace fw
