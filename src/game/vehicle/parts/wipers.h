#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace fw {

class ParticleSystem;

enum class WiperSpeed { kOff, kSlow, kFast };

// Sweeps wiper arms about their z axes. Switched off, they finish their sweep.
class Wipers : public Component {
public:
    static constexpr double kSweep = 90;  // degrees

    std::vector<Handle<Object>> wipers;
    WiperSpeed wipering = WiperSpeed::kOff;

private:
    void OnFrame() override;

    double travelled_ = 0;  // degrees, up and then down again
    double speed_ = 0;      // degrees a second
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
