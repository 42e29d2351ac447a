#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace fw {

class ParticleSystem;

enum class WiperSpeed { kOff, kSlow, kFast };

// Sweeps wiper arms about their z axes, to and fro between 0 and 90 degrees, in step with the game clock. Switched off,
// they sweep on until the first arm is within a few degrees of rest, and stop there.
class Wipers : public Component {
public:
    static constexpr double kSweep = 90;  // degrees

    std::vector<Handle<Object>> wipers;
    WiperSpeed wipering = WiperSpeed::kOff;
    double speed = 75;  // degrees a second
    bool returned_wipers = true;

private:
    void OnStep() override;
};

// The blade of a wiper arm, which lies along the arm's +x: it takes away the drops that it passes over.
class WiperMask : public Component {
public:
    // The blade reaches between these distances from the arm's pivot. The drops move in the space of the arm's parent.
    WiperMask(double from, double to, std::vector<Handle<ParticleSystem>> drops)
        : from_(from), to_(to), drops_(std::move(drops)) {}

private:
    void OnLateFrame() override;

    double from_, to_;
    std::vector<Handle<ParticleSystem>> drops_;
    double angle_ = 0;
};

}  // namespace fw
