#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data_file.h"

namespace fw {

// A value from -1 to 1, moved by keys, by a stick, or by both.
struct InputAxis {
    std::vector<std::string> negative, positive;
    std::string stick;
    double stick_gain = 1;
    // How fast the keys push it out and let it return, per second. 0 is at once.
    double rise = 0, fall = 0;

    double key_value = 0;
    double value = 0;

    void Move(int key_direction, double stick_value, double seconds);
};

// What the game's named buttons and axes are bound to.
struct Bindings {
    std::map<std::string, std::vector<std::string>, std::less<>> buttons;
    std::map<std::string, InputAxis, std::less<>> axes;
    std::string shift_button;  // of a controller: it begins the chords

    explicit Bindings(const DataNode& file);

    const std::vector<std::string>& ButtonNamed(std::string_view name) const;
    const InputAxis& AxisNamed(std::string_view name) const;
};

}  // namespace fw
