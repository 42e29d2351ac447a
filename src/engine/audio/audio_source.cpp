/*
 * Keeps the time of each playback itself and treats the output's voices as something to gain and
 * lose on the way. Play and PlayOneShot add playbacks through Begin, which lists the source with
 * Audio. Before each draw, Audio::Run works out how each listed source is heard and hands that to
 * Advance. Advance drops the playbacks that are over, and a source left with none leaves the list.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/clock.h"
#include "engine/scene/object.h"

namespace fw {
namespace {

constexpr double kInaudibleGain = 0.001;
constexpr double kLowestPitch = 0.05;
constexpr double kHighestPitch = 8;
// The share of its range over which a sound fades to nothing.
constexpr double kFadingShare = 0.3;

// Falls off with the inverse of distance, times a fade over the last 30% of the range. With limits
// of 1 and 500 the fade runs from 350 to 500, so a distance of 425 gives 1/425 times 0.5.
double Attenuation(double distance, double min_distance, double max_distance) {
    const double spread = distance > min_distance ? min_distance / distance : 1;
    return spread * InverseLerp(max_distance, max_distance * (1 - kFadingShare), distance);
}

}  // namespace

void AudioSource::OnEnable() {
    if (play_on_enable) Play();
}

void AudioSource::Play() {
    std::erase_if(playbacks_, [](const Playback& playback) { return !playback.is_one_shot; });
    Begin({clip});
}

void AudioSource::PlayUnlessPlaying() {
    if (!IsPlaying()) Play();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> shot, double volume_scale) {
    Begin({std::move(shot), true, volume_scale});
}

void AudioSource::Stop() { playbacks_.clear(); }

void AudioSource::Begin(Playback playback) {
    if (!playback.clip || playback.clip->Seconds() <= 0 || !IsLive()) return;
    playbacks_.push_back(std::move(playback));
    // `listed_` keeps a source from being listed twice, which would advance it twice a frame.
    if (!std::exchange(listed_, true)) The<Audio>().playing_.emplace_back(this);
}

void AudioSource::Advance(double seconds, const VoiceSettings& heard) {
    SoundOutput* output = FindService<SoundOutput>();
    for (Playback& playback : playbacks_) {
        VoiceSettings settings = heard;
        settings.gain *= playback.volume_scale;
        settings.loop = loop && !playback.is_one_shot;

        // An inaudible playback frees its voice for others but still counts time, so it comes back
        // at the right place.
        if (settings.gain < kInaudibleGain) {
            playback.voice.reset();
        } else if (playback.voice) {
            playback.voice->Adjust(settings);
        } else if (output) {
            // Skips the time step too, so a clip that is still rendering later starts from its
            // beginning, and the frame never waits for it.
            if (!playback.clip->IsRendered()) continue;
            playback.voice = output->Play(playback.clip, playback.seconds, settings);
        }
        playback.seconds += seconds * heard.pitch;
        if (settings.loop) playback.seconds = Repeat(playback.seconds, playback.clip->Seconds());
    }
    // Our count can reach the end before the device does, so the voice rings out instead of being
    // cut off when it is destroyed.
    std::erase_if(playbacks_, [](const Playback& playback) {
        const bool over = playback.seconds >= playback.clip->Seconds();
        if (over && playback.voice) playback.voice->LetRing();
        return over;
    });
}

void AudioListener::OnEnable() { The<Audio>().listeners_.push_back(this); }

void AudioListener::OnDisable() { std::erase(The<Audio>().listeners_, this); }

void Audio::Run(Phase phase) {
    if (phase != Phase::kBeforeDraw) return;
    // RealDeltaTime is capped at kLongestFrame, so after the first run the true difference is
    // used, or sounds would lag after a long frame.
    const double seconds = last_real_time_ < 0 ? RealDeltaTime() : RealTime() - last_real_time_;
    last_real_time_ = RealTime();

    std::erase_if(playing_, [&](AudioSource* source) {
        if (!source) return true;
        const bool held = paused && !source->ignore_pause;
        // Zero gain makes Advance release the voices, and zero seconds keeps the place to resume
        // from.
        source->Advance(held ? 0 : seconds, held ? VoiceSettings{.gain = 0} : AsHeard(*source));
        source->listed_ = source->IsPlaying();
        return !source->listed_;
    });
}

VoiceSettings Audio::AsHeard(const AudioSource& source) const {
    // Written so that a value that is not a number falls silent instead of spreading.
    VoiceSettings heard{.gain = source.volume > 0 ? Clamp01(source.volume) * Clamp01(volume) : 0,
                        .pitch = source.pitch > kLowestPitch ? std::min(source.pitch, kHighestPitch) : kLowestPitch};
    if (source.blend <= 0 || listeners_.empty()) return heard;

    // In the listener's own space, the x of the unit offset is the pan: 1 for a source directly to
    // the right.
    const Vec3 offset = listeners_.back()->Owner().WorldPose().Inverse() * source.Owner().Position();
    heard.gain *= Lerp(1, Attenuation(glm::length(offset), source.min_distance, source.max_distance), source.blend);
    heard.pan = Normalized(offset).x * source.blend;
    return heard;
}

}  // namespace fw
