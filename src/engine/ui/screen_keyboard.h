#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace fw::ui {

class Bindings;
class Label;
class TextInput;

// Types into a text input for a player who holds a game controller or a touch screen. It covers everything else, and
// is laid out in data/panels/keyboard.yaml.
class ScreenKeyboard : public Component {
public:
    explicit ScreenKeyboard(TextInput& field);

    // On an object of its own, which the field destroys when the typing ends.
    static Object& Open(TextInput& field);

private:
    struct Cap {
        Handle<Label> label;
        std::string character;
    };

    void OnLateFrame() override;
    Bindings Handlers();
    void ConnectCaps();
    void Type(const std::string& character);
    void SetCapitals(bool capitals);

    Handle<TextInput> field_;
    Handle<Label> echo_;  // the field itself may lie under the keys
    std::vector<Cap> caps_;
    bool capitals_ = false;
};

}  // namespace fw::ui
