/*
 * Keeps the shown state of a HUD panel. One that is already marked active before it is created
 * stays visible despite start_hidden.
 */
#include "game/ui/fly_panel.h"

#include "engine/ui/ui.h"
#include "game/gameplay/main_gameplay.h"
#include "game/profile/level.h"

namespace fw {

void FlyPanel::OnCreate() {
    if (start_hidden && !active) MainObject().SetActive(false);
}

void FlyPanel::SetShown(bool shown) { active = shown; }

void FlyPanel::FindKeyNavigation() {
    if (Level::GetControllerConnected() && MainGameplay::global_go && !MainGameplay::paused) ui::FocusFirst();
}

}  // namespace fw
