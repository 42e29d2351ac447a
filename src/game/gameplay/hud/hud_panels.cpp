/*
 * Finds every panel of the HUD once and keeps the handles, so that other code reaches a panel
 * through a member. FW_BIND takes the member's name as the object's name, so the member, its line
 * here and the object in the layout have to be renamed together.
 */
#include "game/gameplay/hud/hud_panels.h"

#include "game/ui/bind_by_name.h"
#include "game/ui/fly_panel.h"

namespace fw {

void HudPanels::Bind(const Object& hud) {
    FW_BIND(hud, Panel_Dashboard);
    FW_BIND(hud, Panel_Left);
    FW_BIND(hud, Panel_Right);
    FW_BIND(hud, Panel_WalkLeft);
    FW_BIND(hud, Panel_WalkRight);
    FW_BIND(hud, Panel_Multiplayer);
    FW_BIND(hud, Panel_CBRadio);
    FW_BIND(hud, Panel_Pause);
    FW_BIND(hud, Panel_PhotoMode);
    FW_BIND(hud, Panel_Tutorial_0);
    FW_BIND(hud, Panel_Tutorial_1);
    FW_BIND(hud, Panel_Tutorial_2);
    FW_BIND(hud, Panel_Tutorial_3);
    FW_BIND(hud, Panel_DrivingMode);
    FW_BIND(hud, Panel_ControllerMapping);
    FW_BIND(hud, Panel_Fuel_1);
    FW_BIND(hud, Panel_Fuel_Wait);
    FW_BIND(hud, Panel_OutOfFuel);
    FW_BIND(hud, Panel_Service_1);
    FW_BIND(hud, Panel_Service_Wait);
    FW_BIND(hud, Panel_Sleep_1);
    FW_BIND(hud, Panel_Eat);
    FW_BIND(hud, Panel_Weight_Wait);
    FW_BIND(hud, Panel_Weight_0);
    FW_BIND(hud, Panel_Police);
    FW_BIND(hud, Panel_PoliceFine);
    FW_BIND(hud, Panel_SlowDown);
    FW_BIND(hud, Panel_GetMoney);
    FW_BIND(hud, Panel_Warehouse_0);
    FW_BIND(hud, Panel_Warehouse_1);
    FW_BIND(hud, Panel_NeedAxes);
    FW_BIND(hud, Panel_WatchRewardVideo);
    FW_BIND(hud, Panel_AutoPark);
    FW_BIND(hud, Panel_JobDone);
    // These last two are bound as plain objects, not as fly panels like those above, so they offer
    // no FlyPanel methods.
    FW_BIND(hud, Panel_Map_Transition);
    FW_BIND(hud, Mp_Top_Panel);
}

}  // namespace fw
