#pragma once

#include "engine/scene/object.h"

namespace fw {

// Turns what a truck's or a trailer's engine, wheels and body do into sound. It sits on the body, and finds its
// siblings and its clips by itself.
class SoundController : public Component {
public:
    bool playsounds = true;         // off: the engine is silent and nothing else changes
    Handle<Object> enginePosition;  // optional
    double engine_pitch = 1;        // gives each family a voice of its own: 0.85 is deep, 1.15 light

    // The engine is half as loud in the cab.
    void SwitchSoundsIntensity(bool exterior);
    // Reads the truck's stored blow-off valve again.
    void UpdateBlowoffSound();

    void OnContact(const Contact& contact) override;

private:
    void OnStart() override;
    void OnStep() override;
    void OnFrame() override;
};

}  // namespace fw
