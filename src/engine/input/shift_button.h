#pragma once

#include <string>
#include <vector>

namespace fw {

struct Bindings;
namespace input_event {
struct Key;
}

// Gives a game controller a second set of buttons. While the shift button is held, "Pad A" arrives as the chord
// "Pad LB+A", if the game has a use for that. The shift button itself is tapped when it is let go without a chord.
class ShiftButton {
public:
    explicit ShiftButton(const Bindings& bindings);

    // What the game is to hear of a key: nothing, one key, or a tap.
    std::vector<input_event::Key> Translate(const input_event::Key& key);
    // A controller came or went.
    void LetGo() { held_ = false; }

private:
    struct Chord {
        std::string button;    // "Pad A"
        std::string name;      // "Pad LB+A"
        bool shifted = false;  // at its last press
    };

    std::string name_;
    std::vector<Chord> chords_;
    bool held_ = false;
    bool made_chord_ = false;
};

}  // namespace fw
