#pragma once

#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace fw {

namespace ui {
class Label;
}

// Names in its object's label the key for an input, or the controller's button while the player holds a controller.
class KeyHint : public Component {
public:
    // `inputs` as for KeyNames.
    KeyHint(ui::Label& label, std::string_view inputs);

private:
    void OnFrame() override;

    Handle<ui::Label> label_;
    std::string key_, pad_button_;
    bool shows_pad_button_ = false;
};

}  // namespace fw
