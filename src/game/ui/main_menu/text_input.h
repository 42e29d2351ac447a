#pragma once

#include "engine/scene/object.h"
#include "engine/ui/text_block.h"
#include "engine/ui/text_input.h"

namespace fw {

// Keeps the keyboard on a name field of the menu until something more than markup has been typed.
class TextInput : public Component {
    void OnCreate() override {
        auto& input = Owner().Require<ui::TextInput>();
        input.keeps_selection = true;
        input.on_submit.Connect([&input] {
            if (!ui::StripMarkup(input.Value()).empty()) input.SetSelected(false);
        });
    }
};

}  // namespace fw
