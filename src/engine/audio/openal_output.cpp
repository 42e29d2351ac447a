/*
 * Plays clips through OpenAL on a fixed pool of sources. Play picks an idle channel, attaches the
 * clip's buffer and returns a voice that holds the channel until it is destroyed. Buffers are made
 * on first use and shared by all channels that play the same clip. Speakers and loopback differ
 * only in the device and attributes passed to ProvideOutput. The define must precede the headers,
 * since alext.h declares alcRenderSamplesSOFT only with it.
 */
#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cstdlib>
#include <map>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_output.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

namespace fw {
namespace {

constexpr int kChannelCount = 64;
// A sound at the listener's side is still heard a little in the far ear.
constexpr double kWidestPanDegrees = 25;

struct Channel {
    ALuint source = 0;
    bool taken = false;
    std::shared_ptr<const AudioClip> clip;

    // A voice that was let ring gives up its channel while the source still plays, so `taken`
    // alone is not enough. OpenAL refuses a new buffer on a playing source.
    bool IsIdle() const {
        ALint state = AL_STOPPED;
        if (!taken) alGetSourcei(source, AL_SOURCE_STATE, &state);
        return !taken && state != AL_PLAYING;
    }
};

// Refers to a channel inside the output's array, so a voice must be destroyed before the output
// is.
class OpenAlVoice : public Voice {
public:
    explicit OpenAlVoice(Channel& channel) : channel_(channel) { channel.taken = true; }
    ~OpenAlVoice() override {
        if (!ringing_) alSourceStop(channel_.source);
        channel_.taken = false;
    }

    void Adjust(const VoiceSettings& settings) override {
        const auto angle = static_cast<float>(Radians(settings.pan * kWidestPanDegrees));
        alSourcef(channel_.source, AL_GAIN, static_cast<float>(settings.gain));
        alSourcef(channel_.source, AL_PITCH, static_cast<float>(settings.pitch));
        alSourcei(channel_.source, AL_LOOPING, settings.loop);
        // Distance attenuation is off, so the position only sets a direction, on a unit circle
        // around a listener facing -z. A pan of 1 is 25 degrees to the right, about (0.42, 0,
        // -0.91).
        alSource3f(channel_.source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
    }
    void LetRing() override { ringing_ = true; }

private:
    Channel& channel_;
    bool ringing_ = false;
};

class OpenAlOutput : public SoundOutput {
public:
    OpenAlOutput(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
        alcMakeContextCurrent(context);
        alDistanceModel(AL_NONE);
        for (Channel& channel : channels_) alGenSources(1, &channel.source);
    }
    // The order matters: a buffer cannot be deleted while a source uses it, both need the current
    // context, and the device closes only after its context is gone.
    ~OpenAlOutput() override {
        for (const Channel& channel : channels_) alDeleteSources(1, &channel.source);
        for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    std::unique_ptr<Voice> Play(const std::shared_ptr<const AudioClip>& clip, double from_seconds,
                                const VoiceSettings& settings) override {
        const auto channel = std::ranges::find_if(channels_, &Channel::IsIdle);
        if (channel == channels_.end()) return nullptr;
        alSourcei(channel->source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
        // Holding the clip keeps its entry in `buffers_` from expiring while the source uses the
        // buffer. The previous clip is let go only now, after its buffer has been detached.
        channel->clip = clip;
        auto voice = std::make_unique<OpenAlVoice>(*channel);
        voice->Adjust(settings);
        alSourcef(channel->source, AL_SEC_OFFSET, static_cast<float>(from_seconds));
        alSourcePlay(channel->source);
        return voice;
    }

    void Mix(std::span<float> stereo) {
        // The call counts stereo frames, not floats: 960 floats are 480 frames.
        alcRenderSamplesSOFT(device_, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
    }

private:
    using WeakClip = std::weak_ptr<const AudioClip>;

    ALuint BufferOf(const std::shared_ptr<const AudioClip>& clip) {
        if (const auto found = buffers_.find(clip); found != buffers_.end()) return found->second;
        // Buffers of clips that are gone are cleared out only here, when a new one is about to be
        // added.
        std::erase_if(buffers_, [](const auto& entry) {
            if (entry.first.expired()) alDeleteBuffers(1, &entry.second);
            return entry.first.expired();
        });
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        // Waits if the clip is still rendering. OpenAL copies the samples, so the buffer does not
        // depend on the clip's memory.
        const std::span samples = clip->AllSamples();
        alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                     AudioClip::kSampleRate);
        return buffers_[clip] = buffer;
    }

    ALCdevice* device_;
    ALCcontext* context_;
    std::array<Channel, kChannelCount> channels_;
    // Ordered by owner, so a key keeps its place after its clip dies, and a new clip at the same
    // address is not mistaken for the old one.
    std::map<WeakClip, ALuint, std::owner_less<>> buffers_;
};

// Attributes are pairs closed by a single 0, so callers pass theirs without the terminator. A null
// device gives false, and a device without a context is closed again.
bool ProvideOutput(ALCdevice* device, std::vector<ALCint> attributes) {
    // The limiter keeps a crowded moment from clipping.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    ALCcontext* context = device ? alcCreateContext(device, attributes.data()) : nullptr;
    if (context) Provide<SoundOutput, OpenAlOutput>(device, context);
    if (device && !context) alcCloseDevice(device);
    return context != nullptr;
}

}  // namespace

void OpenSpeakers() {
    // A level already set in the environment is kept.
    setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
    if (!ProvideOutput(alcOpenDevice(nullptr), {})) LogWarning("There is no sound device: the game will be silent");
}

void OpenLoopback() {
    if (!ProvideOutput(alcLoopbackOpenDeviceSOFT(nullptr),
                       {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY,
                        AudioClip::kSampleRate}))
        throw Error("The sound library has no loopback device");
}

// The cast is unchecked, so OpenLoopback must have provided the output first.
void MixLoopback(std::span<float> stereo) { static_cast<OpenAlOutput&>(The<SoundOutput>()).Mix(stereo); }

}  // namespace fw
