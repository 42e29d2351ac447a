/*
 * Sets a menu panel's first state: visible only if it is the main one, and without animation at
 * device range 0 or below.
 */
#include "game/ui/custom_panel.h"

#include "game/profile/level.h"

namespace fw {

void CustomPanel::OnCreate() {
    never_animates_ = Level::GetDeviceRange() <= 0;
    is_active = panel_name == PanelName::Panel_Main;
    MainObject().SetActive(is_active);
}

}  // namespace fw
