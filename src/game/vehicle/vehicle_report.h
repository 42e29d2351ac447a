#pragma once

namespace fw {

// What a truck tells the room when its horn, a signal or a lamp changes.
struct VehicleReport {
    static constexpr int kNoChange = -50;
    static constexpr int kHazardsOn = 10;
    static constexpr int kHazardsOff = 20;
    static constexpr int kHeadlightFlash = 5;

    int horn = kNoChange;
    int blinkers = kNoChange;    // a SignalSide, or one of the two codes of the hazard lights
    int headlights = kNoChange;  // a HeadlightPhase, or the flash
    int stoplights = kNoChange;
    int rearlights = kNoChange;
};

}  // namespace fw
