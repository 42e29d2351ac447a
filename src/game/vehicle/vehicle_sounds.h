#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/handle.h"

namespace fw {

class AudioClip;
class AudioSource;
class Object;

// The sounds of a truck's controls. Those that its form does not have stay empty.
struct VehicleSounds {
    Handle<AudioSource> horn, blink, reverse, start_engine, stop_engine, suspension, interior_rain;
    Handle<AudioSource> engine_brake, handbrake_on, handbrake_off, brake_disc, brake_release;
    Handle<AudioSource> door_open, door_close;
    std::vector<Handle<AudioSource>> air;

    // Another player's truck has only its horn, which comes from where the truck is.
    void Build(Object& truck, bool remote);
};

// The clip "Sounds/<name>".
std::shared_ptr<AudioClip> LoadSound(std::string_view name);
// A source on a new child of `group`. It does not play yet.
AudioSource& AddVehicleSound(Object& group, std::string_view clip, double volume, bool loops);

// Both ignore a source that is not there. The first lets a sound that is under way play on.
void SetPlaying(const Handle<AudioSource>& source, bool playing);
void Restart(const Handle<AudioSource>& source);

}  // namespace fw
