#pragma once

namespace fw {

// How long the driver can go on without sleep.
struct Fatigue {
    static constexpr int kRested = 3000;

    enum class Yawn { kNone, kBegins, kEnds };

    int seconds = kRested;

    int Percent() const { return seconds * 100 / kRested; }
    // Lets one second pass. The last yawn, at no rest left, never ends.
    Yawn Tick();
};

}  // namespace fw
