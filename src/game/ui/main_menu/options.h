#pragma once

#include <string>

#include "engine/scene/object.h"

namespace fw {

// The settings screen. Each control writes its setting at once; all but the volume and the resolution take effect
// with the next game. A stored value that is out of range is left as it is.
class Options : public Component {
public:
    static constexpr int kTabCount = 3;

    enum Switch { kPedals, kMirrors, kShadows, kAntialiasing, kUnlockFramerate };

    void ChangeMetrics();
    void ChangeGear();
    void ChangeSteering(bool right);
    void ChangeGraphics(bool right);
    void ChangeResolution(bool right);
    void Toggle(Switch which);
    // These read their sliders.
    void ChangeVolume();
    void ChangeSensitivity();
    void ChangeDrawDistance();
    void ChangeLanguage(std::string_view language);

    void ChangeTab(bool right);
    void ShowTab(int tab);

private:
    void OnStart() override;
    void ShowChoices();
    void ShowSwitch(Switch which);
    void ShowSliders();
    void ShowLanguage();
    void ShowText(std::string_view label, std::string key);
    void SetShown(std::string_view object, bool shown);
    double SliderValue(std::string_view slider) const;

    int curr_tab_ = 0;
    bool started_ = false;  // until then the sliders move without the player
};

}  // namespace fw
