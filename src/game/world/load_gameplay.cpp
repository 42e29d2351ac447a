/*
 * Frees unused art and takes down the ad banner, then loads the game or the menu as
 * Level::loadGame says.
 */
#include "game/world/load_gameplay.h"

#include "engine/scene/art.h"
#include "engine/scene/scene.h"
#include "game/profile/level.h"
#include "game/services/plugins_wrapper.h"

namespace fw {

void LoadGameplay::OnStart() {
    The<Art>().FreeUnused();
    PluginsWrapper::DestroyAdBanner();
    Level::showads = !Level::loadGame;
    The<Scenes>().Load(Level::loadGame ? "Gameplay" : "MainMenu");
}

}  // namespace fw
