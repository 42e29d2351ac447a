#pragma once

#include "game/ui/sliding_panel.h"

namespace fw {

// A panel of the driving HUD.
class FlyPanel : public SlidingPanel {
public:
    FlyPanel() : SlidingPanel(kOffScreen) {}

    bool active = false;  // it counts as shown
    bool start_hidden = true;

private:
    void OnCreate() override;
    void SetShown(bool shown) override;
    void FindKeyNavigation();
};

}  // namespace fw
