#pragma once

#include <array>

#include "game/world/traffic/road_signal.h"
#include "game/world/traffic/zone_watch.h"

namespace fw {

// The trigger before a vehicle's bumper: it feels the vehicles it touches, and remembers the stop lines it reaches.
class FrontSensor final : public ZoneWatch {
public:
    static constexpr double kReach = 3;  // metres

    FrontSensor() : ZoneWatch(tag::IsVehicle) {}

    bool IsHeld() const;
    // The vehicle goes on, and no longer minds what the signals it has reached say.
    void PassSignals();
    // It has had to stop again short of the line, and minds them anew.
    void RecallSignals() { passed_ = false; }
    void ForgetSignals() { signals_ = {}; }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    enum Kind { kLight, kLevelCrossing, kZebra, kLane, kKindCount };

    std::array<Handle<RoadSignal>, kKindCount> signals_;
    bool passed_ = false;
};

}  // namespace fw
