/*
 * Moves time by frames, with fixed physics steps catching up behind: Advance, then BeginStep and
 * EndStep while IsStepDue.
 */
#include "engine/core/clock.h"

#include "engine/core/math.h"

namespace fw {
namespace {

constexpr double kScriptedLaunchUtc = 1'750'000'000;

}  // namespace

double Clock::UtcNow() const { return utc ? utc() : kScriptedLaunchUtc + real_time_; }

double Clock::StepFraction() const { return Clamp01((now_ - stepped_to_) / step_time); }

void Clock::Advance(double real_seconds) {
    ++frame_count_;
    real_time_ += real_seconds;
    // A frame of 0.25 s adds 0.25 to real time but, unscaled, only 0.1 to game time.
    real_delta_time_ = std::min(real_seconds, kLongestFrame);
    delta_time_ = real_delta_time_ * time_scale;
    now_ += delta_time_;
}

void Clock::BeginStep() {
    stepped_to_ += step_time;
    in_step_ = true;
}

}  // namespace fw
