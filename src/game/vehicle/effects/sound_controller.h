#pragma once

#include <memory>
#include <vector>

#include "engine/scene/object.h"

namespace fw {

class AudioClip;
class AudioSource;
class CarController;
class CarDynamics;
class Drivetrain;
class Vehicle;
class Wheel;

// Turns what a truck's or a trailer's engine, wheels and body do into sound. It sits on the body, and finds its
// siblings and its clips by itself.
class SoundController : public Component {
public:
    bool playsounds = true;         // off silences the engine alone
    Handle<Object> enginePosition;  // optional
    // The pitch factors are for each share of the red line.
    double engineThrottleVolume = 0.35;
    double engineThrottlePitchFactor = 1;
    double engineNoThrottleVolume = 0.35;
    double engineNoThrottleIdleVolume = 0.35;
    double engineNoThrottlePitchFactor = 1;

    // The engine is half as loud in the cab.
    void SwitchSoundsIntensity(bool exterior);
    // Reads the truck's stored blow-off valve again.
    void UpdateBlowoffSound();

    void OnContact(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;
    void OnContactEnd() override;

private:
    struct WheelSounds {
        Handle<Wheel> wheel;
        Handle<AudioSource> skid, rolling;
    };

    void OnStart() override;
    void OnStep() override;
    void OnFrame() override;

    void AddEngineSources(Object& group);
    void SoundEngine();
    void SoundTransmission();
    void SoundTyre(const WheelSounds& sounds);
    void SoundRims();
    void SoundBrakes();
    void NoteSurface(const Wheel& wheel);
    void Scrape(double volume, bool lasting);

    Handle<Vehicle> vehicle_;  // these three are empty on a trailer
    Handle<CarController> controller_;
    Handle<Drivetrain> drivetrain_;
    Handle<CarDynamics> dynamics_;

    Handle<AudioSource> on_load_, off_load_, starter_, transmission_, shift_, brakes_, abs_;
    Handle<AudioSource> wind_, hard_impact_, impact_, scrape_;
    std::vector<WheelSounds> wheels_;
    std::shared_ptr<AudioClip> on_grass_, on_sand_, off_road_;
    double engine_share_ = 1;
    bool rim_scraping_ = false;
};

}  // namespace fw
