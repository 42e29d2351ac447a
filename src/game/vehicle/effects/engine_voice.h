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

// `throttle` runs from 0 to 1.
EngineVoice VoiceOfEngine(double rpm, double max_rpm, double throttle);
// `ratio` is the gear's over the top gear's, and negative in reverse; `shaft_speed` is in rad/s.
Tone WhineOfGearbox(double ratio, double shaft_speed, double throttle);

}  // namespace fw
