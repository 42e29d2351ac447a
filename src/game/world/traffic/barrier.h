#pragma once

#include <string>

#include "engine/scene/component.h"

namespace fw {

class Animator;
class AudioSource;

// A boom or a gate. It opens for any vehicle that enters the trigger on its object, if it has one.
class Barrier final : public Component {
public:
    // Each of its states is a pose, to which the barrier swings from wherever it is.
    Handle<Animator> anim;
    Handle<AudioSource> sound;
    bool is_gate = true;  // whose states are "opening" and "closing"
    std::string animation_name_open = "open";
    std::string animation_name_close = "close";
    double swing_seconds = 1;

    void Open();
    void Close();
    // Keeps it open behind the truck, until CloseTrailer.
    void HoldTrailer() { trailer_inside_ = true; }
    void CloseTrailer();
    bool IsOpen() const;

    void OnTriggerEnter(Collider& other) override;

private:
    std::string_view StateName(bool open) const;
    void Swing(bool open);
    void Rattle();

    bool trailer_inside_ = false;
};

}  // namespace fw
