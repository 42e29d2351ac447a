#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/handle.h"

namespace fw {

class AudioClip;
class AudioSource;
class Object;

// The clip "Sounds/<name>".
std::shared_ptr<AudioClip> LoadSound(std::string_view name);
// A source on a new child of `group`, "sound_<clip>" unless it is named. It does not play yet.
AudioSource& AddVehicleSound(Object& group, std::string_view clip, double volume, bool loops);
AudioSource& AddVehicleSound(Object& group, std::string_view name, std::string_view clip, double volume, bool loops);

// Both ignore a source that is not there. The first lets a sound that is under way play on.
void SetPlaying(const Handle<AudioSource>& source, bool playing);
void Restart(const Handle<AudioSource>& source);

}  // namespace fw
