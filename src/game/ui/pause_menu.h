#pragma once

#include "engine/scene/component.h"

namespace fw {

class Job;

enum class PausePanelId { kMain = 0, kRescue = 7 };

// PENDING: the pause menu and its garage.
class PauseMenu : public Component {
public:
    int currVehicle = 0;  // the truck in the showroom

    void SetPanel(PausePanelId) {}
    void UpdateStats() {}
    void RefreshDrivers() {}
    void ApplySavedVehicleTuning() {}
    void SelectTruckTest() {}
    // In multiplayer: the garage, the view of the truck, the hired drivers and the photo mode.
    void HideSinglePlayerButtons() {}
    // Fills and shows the box of the coupled job and, in single player, its cancel button. Null hides both.
    void ShowJobInfo(const Job*) {}
};

}  // namespace fw
