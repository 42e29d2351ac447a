#pragma once

#include "engine/scene/component.h"
#include "game/gameplay/device_range.h"

namespace fw {

class ConsoleCommands;
class DebugGui;
class MainGameplay;

// Shows the console and the developer's buttons while the widget "debugPanel" below it is active.
class DebugPanelUI : public Component {
public:
    void TogglePanel();
    // An index into the game's `points_warehouse`.
    void MoveTruckToWarehouse(int index);

private:
    void OnCreate() override;
    void OnFrame() override;

    void ShowButtons(DebugGui& gui);
    void ShowDrawDistances(DebugGui& gui);

    Handle<MainGameplay> main_;
    Handle<ConsoleCommands> commands_;
    Handle<Object> debugPanel;
    TestDistances testfov_;
};

// Adds the panel and the console to a game, if `testMode` is on.
void AddDebugTools();

}  // namespace fw
