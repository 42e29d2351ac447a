#pragma once

#include <string>

#include "engine/audio/audio_clip.h"

namespace fw {

struct Speech {
    AudioClip::Samples samples;
    int sample_rate = AudioClip::kSampleRate;
};

// Reads English aloud in one of Flite's voices: "rms", "awb" or "slt". `pace` is 1 for the voice's own.
// It is slow, so call it on a worker. The voice is in memory only during the call; a missing one is logged and mute.
Speech Speak(const std::string& text, const std::string& voice, double pace = 1);

}  // namespace fw
