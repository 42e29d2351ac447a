#pragma once

#include <optional>
#include <string_view>

#include "engine/core/color.h"

namespace fw {
class DataNode;
}

namespace fw::ui {

const DataNode& ThemeFile();
// A name of the theme, "RRGGBB" or "RRGGBBAA". With "/0.3" after it, it has that much of its opacity.
std::optional<Color> ParseThemeColor(std::string_view text);
// The same, but what is no colour is an Error.
Color ThemeColor(std::string_view text);

}  // namespace fw::ui
