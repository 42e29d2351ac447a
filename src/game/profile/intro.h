#pragma once

#include "engine/scene/component.h"

namespace fw {

// Fixes this launch's device class, language and speed unit while the title plays.
class Intro : public Component {
public:
    bool done_transition = false;
    bool testing = false;  // take `test_ram` for the machine's memory
    int test_ram = 4096;   // MB

    void AutoChooseQualitySettings() const;
    // The title's animation calls these two.
    void LoadMainMenu();
    void FinishedAllTrans() { done_transition = true; }

private:
    void OnStart() override;

    bool leaving_ = false;
};

}  // namespace fw
