#pragma once

#include <deque>
#include <string>

#include "engine/ui/label.h"

namespace fw::ui {

// A chat or a console: the newest lines that fit. A solid one can be dragged back through the older ones.
class TextList : public Label {
public:
    static constexpr std::size_t kKeptEntries = 50;

    void Add(std::string entry);

private:
    Vec2 ContentSize(double) override { return {}; }
    void OnArranged() override;
    void OnDrag(const Finger& finger) override;
    void Paint(Painter& painter) override;

    std::deque<std::string> entries_;
    double lines_back_ = 0;
};

}  // namespace fw::ui
