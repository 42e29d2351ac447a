/*
 * Finds the keys bound to each input, keeps those of the wanted device and shortens their names.
 * Controller entries are told apart by the prefix "Pad ", which must still be there when they are
 * sorted out, and is removed only on the way to the short name.
 */
#include "game/ui/key_names.h"

#include "engine/core/text.h"
#include "engine/input/input.h"

namespace fw {
namespace {

constexpr std::string_view kPadPrefix = "Pad ";

constexpr std::pair<std::string_view, std::string_view> kCaps[] = {
    {"Up", "↑"},         {"Down", "↓"},      {"Left", "←"},           {"Right", "→"},         {"Escape", "Esc"},
    {"Return", "Enter"}, {"Backspace", "⌫"}, {"Left Shift", "Shift"}, {"Left Trigger", "LT"}, {"Right Trigger", "RT"},
    {"Left X", "LS ↔"},
};

std::string CapOf(std::string_view key) {
    if (key.starts_with(kPadPrefix)) key.remove_prefix(kPadPrefix.size());
    // A combination is split at its first plus and each half is shortened by itself: "Left
    // Shift+Up" becomes "Shift+↑". A plus at either end belongs to the key's own name and does not
    // split it.
    if (const std::size_t plus = key.find('+'); plus > 0 && plus < key.size() - 1)
        return CapOf(key.substr(0, plus)) + '+' + CapOf(key.substr(plus + 1));
    for (const auto& [name, cap] : kCaps)
        if (name == key) return std::string(cap);
    return std::string(key);
}

// A stick is listed as a controller's button.
std::vector<std::string> KeysOf(std::string_view input) {
    const Bindings& bindings = The<Input>().AllBindings();
    // A leading sign picks an end of an axis: "+EngineHazards" gives the positive keys of
    // "EngineHazards". Without a sign the name is a button's.
    if (!input.starts_with('+') && !input.starts_with('-')) return bindings.ButtonNamed(input);
    const InputAxis& axis = bindings.AxisNamed(input.substr(1));
    std::vector<std::string> keys = input.starts_with('+') ? axis.positive : axis.negative;
    // The stick serves both ends, so it is listed for either sign, after the keys.
    if (!axis.stick.empty()) keys.push_back(std::string(kPadPrefix) + axis.stick);
    return keys;
}

}  // namespace

std::vector<std::string> KeyNames(std::string_view inputs, KeySource source) {
    std::vector<std::string> names;
    // The names keep the order of the inputs and, within each, of their bindings. KeyHint relies
    // on the first.
    for (const std::string_view input : Split(inputs, ' '))
        for (const std::string& key : KeysOf(input))
            if (key.starts_with(kPadPrefix) == (source == KeySource::kController)) names.push_back(CapOf(key));
    // The keypad's twins go without saying.
    std::erase_if(names, [](const std::string& name) { return name.starts_with("Keypad"); });
    return names;
}

}  // namespace fw
