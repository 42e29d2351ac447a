#pragma once

#include <algorithm>
#include <vector>

#include "engine/ui/ui.h"

namespace fw {

// Every control that the arrow keys reach from `start`: each arrow is pressed from each control found so far.
template <typename PressKey>
std::vector<ui::Widget*> ReachedByArrows(ui::Widget* start, PressKey press) {
    std::vector<ui::Widget*> reached{start};
    for (std::size_t i = 0; i < reached.size(); ++i)
        for (const char* arrow : {"Up", "Down", "Left", "Right"}) {
            ui::SetFocus(reached[i]);
            press(arrow);
            if (std::ranges::count(reached, ui::Focused()) == 0) reached.push_back(ui::Focused());
        }
    return reached;
}

}  // namespace fw
