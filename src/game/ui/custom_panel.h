#pragma once

#include "game/ui/panel_name.h"
#include "game/ui/sliding_panel.h"

namespace fw {

// A panel of the main menu. Only the main one is shown at first. On the slowest devices it comes and goes at once.
class CustomPanel : public SlidingPanel {
public:
    explicit CustomPanel(PanelName name) : SlidingPanel(-kOffScreen), panel_name(name) {}

    const PanelName panel_name;
    bool is_active = false;

private:
    void OnCreate() override;
    void SetShown(bool shown) override { is_active = shown; }
};

}  // namespace fw
