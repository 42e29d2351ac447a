/*
 * Finds each sound on the holder once. FW_BIND uses the member's name as the object's name, so the
 * two have to be renamed together.
 */
#include "game/gameplay/gameplay_sounds.h"

#include "engine/audio/audio_source.h"
#include "game/ui/bind_by_name.h"

namespace fw {

void GameplaySounds::Bind(const Object& holder) {
    FW_BIND(holder, coins_sound);
    FW_BIND(holder, jobdone_sound);
    FW_BIND(holder, fuel_refill_audio);
    FW_BIND(holder, repair_audio);
    FW_BIND(holder, eat_food);
    FW_BIND(holder, yawn_audio);
    FW_BIND(holder, police_sound);
    FW_BIND(holder, police_chatter);
    FW_BIND(holder, pause_theme_song);
    FW_BIND(holder, camera_shutter);
}

}  // namespace fw
