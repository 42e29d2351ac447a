#pragma once

#include "engine/core/clock.h"

namespace fw::ui {

// A held key acts once at its press and then, after a pause, again and again.
class KeyRepeat {
public:
    explicit KeyRepeat(double seconds_between) : seconds_between_(seconds_between) {}

    // Ask in every frame in which the key is down.
    bool IsDue(bool just_pressed) {
        constexpr double kPause = 0.4;  // seconds
        if (!just_pressed && RealTime() < due_at_) return false;
        due_at_ = RealTime() + (just_pressed ? kPause : seconds_between_);
        return true;
    }

private:
    double seconds_between_;
    double due_at_ = 0;
};

}  // namespace fw::ui
