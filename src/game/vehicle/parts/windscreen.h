#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace fw {

class Animator;
class AudioSource;
class MeshRenderer;
class ParticleSystem;
class WaterDropsAnimator;

// The rain on the driven truck's windscreen, its drumming, and the wipers that clear it.
class Windscreen : public Component {
public:
    // `wipers` is an instance of "VehicleComponents/Wipers".
    Windscreen(Object& wipers, AudioSource& rain_sound);

    void SetGlass(MeshRenderer& glass);
    // Acts when the weather has changed.
    void SetRaining(bool raining);
    // The cab has just come into view.
    void Refresh();
    void WiperSwitch();

private:
    void OnLateFrame() override;

    void ShowRain();

    Handle<Animator> wipers_anim_;
    std::vector<Handle<ParticleSystem>> drops_;
    Handle<WaterDropsAnimator> painted_drops_;  // what a basic device has instead of the particles
    Handle<AudioSource> rain_sound_;
    bool raining_ = false;
    bool wipers_on_ = false;
};

}  // namespace fw
