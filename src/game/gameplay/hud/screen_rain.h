#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/scene/component.h"

namespace fw {

class MainGameplay;
namespace ui {
class Widget;
}

// Drops that land on the lens of an outside camera while it rains, run down a little and dry. Each child is one drop.
class ScreenRain : public Component {
    struct Drop {
        Handle<ui::Widget> widget;
        double age = 0;  // in lifetimes: it is on the lens from 0 to 1
    };

    void OnStart() override;
    void OnFrame() override;
    void Land(Drop& drop);

    Handle<MainGameplay> main_;
    std::vector<Drop> drops_;
    Random random_;
};

}  // namespace fw
