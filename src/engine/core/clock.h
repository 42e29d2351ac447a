#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/service.h"

namespace fw {

// All of the game's time, in seconds. It moves only by Advance, so that a script plays the same way twice.
class Clock : public Service {
public:
    // A longer frame counts as this long, so that physics never spirals.
    static constexpr double kLongestFrame = 0.1;

    double time_scale = 1;    // 0 while the game is paused
    double step_time = 0.02;  // of one physics step
    int target_frame_rate = 60;
    // Seconds since 1970-01-01 UTC. Unless replaced, a fixed date plus the real time.
    std::function<double()> utc;

    // Game time: scaled, and counted from the launch. Inside a physics step these are the step's.
    double Now() const { return in_step_ ? stepped_to_ : now_; }
    double DeltaTime() const { return in_step_ ? step_time : delta_time_; }
    double RealTime() const { return real_time_; }
    double RealDeltaTime() const { return real_delta_time_; }
    double UtcNow() const;
    std::int64_t FrameCount() const { return frame_count_; }
    // How far the frame lies past the last physics step, in steps: 0 to 1.
    double StepFraction() const;

    void Advance(double real_seconds);
    bool IsStepDue() const { return stepped_to_ + step_time <= now_ + 1e-9; }
    void BeginStep();
    void EndStep() { in_step_ = false; }

private:
    double now_ = 0;
    double delta_time_ = 0;
    double real_time_ = 0;
    double real_delta_time_ = 0;
    double stepped_to_ = 0;
    std::int64_t frame_count_ = 0;
    bool in_step_ = false;
};

inline double Now() { return The<Clock>().Now(); }
inline double DeltaTime() { return The<Clock>().DeltaTime(); }
inline double RealTime() { return The<Clock>().RealTime(); }
inline double RealDeltaTime() { return The<Clock>().RealDeltaTime(); }
inline double SecondsSince(double game_time) { return Now() - game_time; }

}  // namespace fw
