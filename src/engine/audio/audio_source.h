#pragma once

#include <memory>
#include <vector>

#include "engine/audio/sound_output.h"
#include "engine/core/service.h"
#include "engine/scene/component.h"

namespace fw {

class AudioClip;

// Plays clips from its object's place. It runs on real time, and keeps time even when nothing can be heard.
// Disabling it, or deactivating its object, stops it.
class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    double volume = 1;
    double pitch = 1;
    bool loop = false;
    bool play_on_enable = false;
    bool ignore_pause = false;
    double blend = 0;           // 0 is heard the same everywhere, 1 is fully positional
    double min_distance = 1;    // full volume within it, and then half at twice the distance
    double max_distance = 500;  // silent beyond it

    AudioSource() = default;
    explicit AudioSource(std::shared_ptr<const AudioClip> first_clip, double first_volume = 1)
        : clip(std::move(first_clip)), volume(first_volume) {}

    // From the start. Does nothing without a clip, or while the source is not live.
    void Play();
    void PlayUnlessPlaying();
    // On top of whatever is playing.
    void PlayOneShot(std::shared_ptr<const AudioClip> shot, double volume_scale = 1);
    void Stop();
    bool IsPlaying() const { return !playbacks_.empty(); }

private:
    friend class Audio;

    struct Playback {
        std::shared_ptr<const AudioClip> clip;
        bool is_one_shot = false;
        double volume_scale = 1;
        double seconds = 0;
        std::unique_ptr<Voice> voice;  // only while it can be heard
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Begin(Playback playback);
    void Advance(double seconds, const VoiceSettings& heard);

    std::vector<Playback> playbacks_;
    bool listed_ = false;
};

// The ears. The one enabled last hears.
class AudioListener : public Component {
    void OnEnable() override;
    void OnDisable() override;
};

// The mix as a whole.
class Audio : public Service {
public:
    double volume = 1;
    // Holds every source where it is, but for those that ignore it.
    bool paused = false;

private:
    friend class AudioListener;
    friend class AudioSource;

    void Run(Phase phase) override;
    VoiceSettings AsHeard(const AudioSource& source) const;

    std::vector<Handle<AudioSource>> playing_;
    std::vector<const AudioListener*> listeners_;
    double last_real_time_ = -1;
};

}  // namespace fw
