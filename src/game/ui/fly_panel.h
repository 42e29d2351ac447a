#pragma once

#include "game/ui/sliding_panel.h"

namespace fw {

// A panel of the driving HUD.
class FlyPanel : public SlidingPanel {
public:
    FlyPanel() : SlidingPanel(kOffScreen) {}

    bool active = false;  // it counts as shown
    bool start_hidden = true;

    // With a controller, during a running game, the first control of the scene takes the focus. A show leaves the
    // focus where it is.
    void FindKeyNavigation();

private:
    void OnCreate() override;
    void SetShown(bool shown) override;
};

}  // namespace fw
