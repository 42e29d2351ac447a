/*
 * Looks a colour up by its name in the theme's table first and reads it as hex digits second; the
 * throwing form wraps the optional one.
 */
#include "engine/ui/theme.h"

#include "engine/core/data_file.h"
#include "engine/core/error.h"
#include "engine/core/text.h"

namespace fw::ui {

const DataNode& ThemeFile() { return LoadData("panels/theme.yaml"); }

std::optional<Color> ParseThemeColor(std::string_view text) {
    const std::size_t slash = text.find('/');
    const std::string_view name = text.substr(0, slash);
    const DataNode* named = ThemeFile()["colors"].Find(name);
    const std::optional<Color> color = named ? named->As<Color>() : Color::Parse(name);
    // Without a slash the factor is 1. A named colour with an alpha of 0.8 and "/0.5" behind it
    // ends at 0.4.
    const std::optional<double> opacity = slash == text.npos ? 1 : ParseReal(text.substr(slash + 1));
    if (!color || !opacity) return std::nullopt;
    return color->WithAlpha(color->a * *opacity);
}

Color ThemeColor(std::string_view text) {
    const std::optional<Color> color = ParseThemeColor(text);
    if (!color) throw Error("There is no colour \"{}\"", text);
    return *color;
}

}  // namespace fw::ui
