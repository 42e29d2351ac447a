/*
 * Swaps one map region for another, either when a truck drives through the trigger or when other
 * code calls SwitchRegion.
 */
#include "game/world/load_new_map.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/gameplay/main_gameplay.h"
#include "game/profile/level.h"
#include "game/world/regions.h"

namespace fw {

void LoadNewMap::OnStart() { main = MainGameplay::Find(); }

void LoadNewMap::OnTriggerEnter(Collider& other) {
    if (!doOnce || other.Owner().tag != "Car") return;
    // Cleared before the switch, so that further colliders of the same truck do not start it
    // again.
    doOnce = false;
    SwitchRegion(current_map_name, next_map_name, main);
}

void SwitchRegion(const std::string& from, const std::string& to) { SwitchRegion(from, to, MainGameplay::Find()); }

void SwitchRegion(const std::string& from, const std::string& to, MainGameplay* main) {
    // Without gameplay the regions still change, but no transition panel shows and the audio plays
    // on.
    if (main) {
        main->mapToBeChecked = to;
        main->doItOnce = true;
        main->panels.Panel_Map_Transition->SetActive(true);
        The<Audio>().paused = true;
    }
    // A multiplayer session leaves the stored map name alone.
    if (!Level::multiplayer) Level::SetMapName(to);

    UnloadRegion(from);
    LoadRegion(to);
}

}  // namespace fw
