#pragma once

#include "engine/scene/handle.h"

namespace fw {

class AudioSource;
class Object;

// The sounds of a game that come from no place in the world. Each is on the object of the same name.
struct GameplaySounds {
    Handle<AudioSource> coins_sound, jobdone_sound;
    Handle<AudioSource> fuel_refill_audio, repair_audio, eat_food, yawn_audio;
    Handle<AudioSource> police_sound, police_chatter;
    Handle<AudioSource> pause_theme_song, camera_shutter;

    void Bind(const Object& holder);
};

}  // namespace fw
