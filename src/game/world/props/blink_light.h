/*
 * Switches a set of halos together from one timer: dark for 0.65 seconds, then lit until 1.15 have
 * passed. The timer restarts there, and the halos go dark on the next frame.
 */
#pragma once

#include <vector>

#include "engine/core/clock.h"
#include "engine/scene/object.h"

namespace fw {

// A flashing warning light.
class BlinkLight : public Component {
public:
    std::vector<Handle<Object>> halos;

private:
    static constexpr double kDarkSeconds = 0.65;
    static constexpr double kLitSeconds = 0.5;

    void OnLateFrame() override {
        const double seconds = SecondsSince(last_update_);
        for (Object* halo : halos) halo->SetActive(seconds > kDarkSeconds);
        if (seconds > kDarkSeconds + kLitSeconds) last_update_ = Now();
    }

    double last_update_ = 0;
};

}  // namespace fw
