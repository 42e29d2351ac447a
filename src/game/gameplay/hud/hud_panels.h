#pragma once

#include "engine/scene/handle.h"

namespace fw {

class FlyPanel;
class Object;

// The panels of the HUD. Each is the object of the same name, laid out in data/panels/hud.
struct HudPanels {
    // Driving and walking
    Handle<FlyPanel> Panel_Dashboard, Panel_Left, Panel_Right;
    Handle<FlyPanel> Panel_WalkLeft, Panel_WalkRight;
    Handle<FlyPanel> Panel_Multiplayer, Panel_CBRadio;
    Handle<FlyPanel> Panel_Pause, Panel_PhotoMode;

    // Learning to drive
    Handle<FlyPanel> Panel_Tutorial_0, Panel_Tutorial_1, Panel_Tutorial_2, Panel_Tutorial_3;
    Handle<FlyPanel> Panel_DrivingMode, Panel_ControllerMapping;

    // At the roadside
    Handle<FlyPanel> Panel_Fuel_1, Panel_Fuel_Wait, Panel_OutOfFuel;
    Handle<FlyPanel> Panel_Service_1, Panel_Service_Wait;
    Handle<FlyPanel> Panel_Sleep_1, Panel_Eat;
    Handle<FlyPanel> Panel_Weight_Wait, Panel_Weight_0;
    Handle<FlyPanel> Panel_Police, Panel_PoliceFine;
    Handle<FlyPanel> Panel_SlowDown, Panel_GetMoney;

    // Jobs
    Handle<FlyPanel> Panel_Warehouse_0, Panel_Warehouse_1, Panel_NeedAxes, Panel_WatchRewardVideo;
    Handle<FlyPanel> Panel_AutoPark, Panel_JobDone;

    Handle<Object> Panel_Map_Transition;  // covers the screen while regions are swapped
    Handle<Object> Mp_Top_Panel;

    void Bind(const Object& hud);
};

}  // namespace fw
