#pragma once

namespace fw {

struct Tone {
    double volume = 0;
    double pitch = 1;
};

// The engine is a mix of two recordings.
struct EngineVoice {
    Tone on_load;
    Tone off_load;
};

// How loud and how high each recording plays; every vehicle tunes its own.
struct EngineRecordings {
    double on_load_volume = 0.35;
    double on_load_pitch = 1;  // for each share of the red line
    double off_load_volume = 0.35;
    double off_load_idle_volume = 0.35;
    double off_load_pitch = 1;
};

// `throttle` runs from 0 to 1.
EngineVoice VoiceOfEngine(const EngineRecordings& recordings, double rpm, double max_rpm, double throttle);
// `ratio` is the gear's over the top gear's, and negative in reverse; `shaft_speed` is in rad/s.
Tone WhineOfGearbox(double ratio, double shaft_speed, double throttle);

}  // namespace fw
