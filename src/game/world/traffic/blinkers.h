#pragma once

#include <optional>

namespace fw {

// The turn signals and hazard lights of a traffic car.
class Blinkers {
public:
    enum class Side { kNone, kLeft, kRight };

    void Signal(Side side);
    // They go on for a few seconds more.
    void StopSoon();
    void SwitchOnHazards() { avarii_ = true; }
    // Once a frame.
    void Update();

    Side Signalled() const { return side_; }
    bool IsLit(Side side) const;

private:
    Side side_ = Side::kNone;
    bool avarii_ = false;
    double started_at_ = 0;
    std::optional<double> stop_asked_at_;
};

}  // namespace fw
