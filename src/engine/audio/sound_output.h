#pragma once

#include <memory>
#include <span>

#include "engine/core/service.h"

namespace fw {

class AudioClip;

struct VoiceSettings {
    double gain = 1;
    double pitch = 1;
    double pan = 0;  // -1 left to 1 right
    bool loop = false;
};

// A clip that is sounding. It falls silent when it is destroyed.
class Voice {
public:
    virtual ~Voice() = default;

    virtual void Adjust(const VoiceSettings& settings) = 0;
    // Has it play to the clip's end even though it is destroyed.
    virtual void LetRing() = 0;
};

// Where the sound goes. A game without one is silent.
class SoundOutput : public Service {
public:
    // Null when every voice is taken.
    virtual std::unique_ptr<Voice> Play(const std::shared_ptr<const AudioClip>& clip, double from_seconds,
                                        const VoiceSettings& settings) = 0;
};

// Provides the machine's sound device as the output, if it has one.
void OpenSpeakers();

// Provides an output that mixes only when asked to, for whoever wants to listen in.
void OpenLoopback();
// The next stretch of that mix: left and right in turn, at the clips' sample rate.
void MixLoopback(std::span<float> stereo);

}  // namespace fw
