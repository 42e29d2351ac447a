/*
 * Reads the button and axis bindings from a data file, looks them up by name, and moves an axis
 * from its keys and stick. An unknown name throws an error that tells its kind.
 */
#include "engine/input/bindings.h"

#include "engine/core/error.h"

namespace fw {
namespace {

InputAxis ReadAxis(const DataNode& node) {
    const auto keys = [&](std::string_view side) {
        return node.Has(side) ? node[side].AsList<std::string>() : std::vector<std::string>{};
    };
    return {.negative = keys("negative"),
            .positive = keys("positive"),
            .stick = node.Get<std::string>("stick", ""),
            .stick_gain = node.Get("gain", 1.0),
            .rise = node.Get("rise", 0.0),
            .fall = node.Get("fall", 0.0)};
}

template <typename Table>
const auto& LookUp(const Table& table, std::string_view kind, std::string_view name) {
    const auto found = table.find(name);
    if (found == table.end()) throw Error("data/input.yaml: there is no {} \"{}\"", kind, name);
    return found->second;
}

}  // namespace

void InputAxis::Move(int key_direction, double stick_value, double seconds) {
    // A key against the present value counts as returning too: at 0.5 with direction -1 the
    // product is -0.5, so fall applies until zero is reached, and rise from there on.
    const bool returning = key_direction == 0 || key_direction * key_value < 0;
    const double rate = returning ? fall : rise;
    // At a rate of 3, a frame of 1/60 s moves it by 0.05.
    key_value = rate > 0 ? MoveTowards(key_value, key_direction, rate * seconds) : key_direction;
    // The stick is added to value alone, so it never feeds into the gradual movement of the keys.
    value = Clamp(key_value + stick_value * stick_gain, -1, 1);
}

Bindings::Bindings(const DataNode& file) : shift_button(file["shift"].As<std::string>()) {
    for (const DataNode& button : file["buttons"]) buttons[button.Key()] = button.AsList<std::string>();
    for (const DataNode& axis : file["axes"]) axes[axis.Key()] = ReadAxis(axis);
}

const std::vector<std::string>& Bindings::ButtonNamed(std::string_view name) const {
    return LookUp(buttons, "button", name);
}

const InputAxis& Bindings::AxisNamed(std::string_view name) const { return LookUp(axes, "axis", name); }

}  // namespace fw
