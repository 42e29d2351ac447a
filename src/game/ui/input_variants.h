#pragma once

#include "engine/input/input.h"
#include "engine/scene/object.h"

namespace fw {

// Of its object's three children, for keyboard, touch screen and controller, shows the one for what was used last.
class InputVariants : public Component {
    void OnFrame() override {
        const std::vector<Object*>& variants = Owner().Children();
        const auto in_use = static_cast<std::size_t>(The<Input>().LastUsedDevice());
        for (std::size_t i = 0; i < variants.size(); ++i) variants[i]->SetActive(i == in_use);
    }
};

}  // namespace fw
