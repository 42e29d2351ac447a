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
    // Fills and shows the box of the current job, or hides it when there is none.
    void ShowJobInfo(const Job*) {}
};

}  // namespace fw
