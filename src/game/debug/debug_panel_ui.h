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
    void ClosePanel();
    // One more set of warehouse buttons.
    void Spawn() { ++warehouse_sets_; }
    // An index into the game's `points_warehouse`.
    void MoveTruckToWarehouse(int index);
    // As the console's, but answers with the region of the city.
    static std::string SetCity(std::string_view city);
    std::string FerryToLondon();
    static void LoadNewMap(const std::string& region);
    // "Missing" for a number that is no city.
    static std::string GetShortMapName(int id);
    static std::string GetTruckNames() { return ""; }

private:
    void OnCreate() override;
    void OnFrame() override;

    void ShowButtons(DebugGui& gui);
    void ShowDrawDistances(DebugGui& gui);

    Handle<MainGameplay> main_;
    Handle<ConsoleCommands> commands_;
    Handle<Object> debugPanel;
    TestDistances testfov_;
    int warehouse_sets_ = 1;
};

// Adds the panel and the console to a game, if `testMode` is on.
void AddDebugTools();

}  // namespace fw
