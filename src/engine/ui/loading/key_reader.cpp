/*
 * Turns the keys of a widget's recipe into typed values for the fields of layouts and widgets.
 * Nearly every read goes through With, which takes the key out of the recipe and hands its value
 * to a conversion. ReadSize walks the items itself, because there the order of the keys counts. A
 * value that does not convert fails through its own recipe.
 */
#include "engine/ui/loading/key_reader.h"

#include "engine/ui/layout.h"
#include "engine/ui/theme.h"

namespace fw::ui {
namespace {

double AsLength(const Recipe& value) {
    return value.text == "fill" ? kFillParent : value.text == "fit" ? kFitContent : value.AsNumber();
}

// `convert` may be a member function such as Recipe::AsNumber or a free one such as AsLength,
// hence std::invoke. A lone 8 gives {8, 8}, and a list of 8 and 4 gives {8, 4}.
template <typename Convert>
Vec2 AsPair(const Recipe& value, Convert convert) {
    if (value.IsScalar()) return Vec2(std::invoke(convert, value));
    if (value.items.size() != 2) value.Fail("expected one value or two");
    return {std::invoke(convert, value.items[0]), std::invoke(convert, value.items[1])};
}

}  // namespace

bool KeyReader::With(std::string_view key, const std::function<void(const Recipe&)>& use) {
    // The key has left the recipe before `use` runs, so a field can be read only once.
    const std::optional<Recipe> value = recipe_.Take(key);
    if (value) use(*value);
    return value.has_value();
}

void KeyReader::Read(std::string_view key, bool& field) {
    With(key, [&](const Recipe& value) { field = value.AsFlag(); });
}

void KeyReader::Read(std::string_view key, int& field) {
    // The fraction is cut off, not rounded: 2.9 becomes 2.
    With(key, [&](const Recipe& value) { field = static_cast<int>(value.AsNumber()); });
}

void KeyReader::Read(std::string_view key, double& field) {
    With(key, [&](const Recipe& value) { field = value.AsNumber(); });
}

void KeyReader::Read(std::string_view key, std::string& field) {
    With(key, [&](const Recipe& value) { field = value.text; });
}

void KeyReader::Read(std::string_view key, Vec2& field) {
    With(key, [&](const Recipe& value) { field = AsPair(value, &Recipe::AsNumber); });
}

bool KeyReader::Read(std::string_view key, Color& field) {
    return With(key, [&](const Recipe& value) {
        const std::optional<Color> color = ParseThemeColor(value.text);
        if (!color) value.Fail(fmt::format("there is no colour \"{}\"", value.text));
        field = *color;
    });
}

void KeyReader::ReadAnchor(std::string_view key, Vec2& field) {
    Choose<Vec2>(key, field,
                 {{"top_left", {0, 0}},
                  {"top", {0.5, 0}},
                  {"top_right", {1, 0}},
                  {"left", {0, 0.5}},
                  {"center", {0.5, 0.5}},
                  {"right", {1, 0.5}},
                  {"bottom_left", {0, 1}},
                  {"bottom", {0.5, 1}},
                  {"bottom_right", {1, 1}}});
}

void KeyReader::ReadSize(Vec2& field) {
    // In the order of the file: a size of 100 followed by a width of 50 gives {50, 100}, the other
    // way round {100, 100}. Taking the keys by name would lose that order.
    for (const Recipe& item : recipe_.items) {
        if (item.key == "size") field = AsPair(item, AsLength);
        if (item.key == "width") field.x = AsLength(item);
        if (item.key == "height") field.y = AsLength(item);
    }
    for (const char* key : {"size", "width", "height"}) recipe_.Take(key);
}

}  // namespace fw::ui
