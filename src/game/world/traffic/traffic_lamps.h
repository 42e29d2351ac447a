#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace fw {

// The halos of a traffic vehicle or trailer. It hangs one on each child of its object that is named "ref_far",
// "ref_poz_spate", "ref_stop", "ref_blinker_left" or "ref_blinker_right".
class TrafficLamps final : public Component {
public:
    struct Lit {
        bool headlights = false;
        bool tail_lights = false;
        bool stop_lights = false;
        bool left_blinkers = false;
        bool right_blinkers = false;

        bool operator==(const Lit&) const = default;
    };

    const Lit& Shown() const { return shown_; }
    void Show(const Lit& lit);

private:
    struct Lamp {
        Handle<Object> halo;
        bool Lit::*is_lit;
    };

    void OnCreate() override;

    std::vector<Lamp> lamps_;
    Lit shown_;
};

}  // namespace fw
