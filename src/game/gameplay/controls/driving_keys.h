#pragma once

#include <vector>

#include "engine/ui/bindings.h"

namespace fw {

class MainGameplay;

// Lets the keyboard and the game controller work the HUD's controls, shown or not. The bindings are in data/input.yaml.
class DrivingKeys {
public:
    explicit DrivingKeys(MainGameplay& main);

    void Read();
    // Whether the last frame's keys and sticks were meant for the truck.
    bool Listening() const { return listening_; }

private:
    // A named button that stands for a control of the HUD.
    struct Key {
        const char* button;
        const ui::Bindings::Handler* handler;
        bool held = false;

        void Read(bool listening);
    };
    // An axis that acts once each time it is pushed far from rest.
    struct Rocker {
        const char* axis;
        const ui::Bindings::Handler* negative;
        const ui::Bindings::Handler* positive;
        bool fired = false;

        void Read(bool listening);
    };

    void NoteController();
    void ReadPauseKey();
    void ReadTriggers(bool listening);
    void ToggleSidePanels();

    MainGameplay& main_;
    std::vector<Key> keys_;
    std::vector<Rocker> rockers_;
    bool controller_connected_;
    bool triggers_in_use_ = false;
    bool listening_ = false;
};

}  // namespace fw
