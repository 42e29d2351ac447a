/*
 * Rewrites key events before Input queues them: a button with a chord goes out under the chord's
 * name if shift was held at its press, others pass unchanged, and the shift button's own tap comes
 * out only on its release.
 */
#include "engine/input/shift_button.h"

#include <algorithm>
#include <utility>

#include "engine/input/input.h"

namespace fw {

ShiftButton::ShiftButton(const Bindings& bindings) : name_(bindings.shift_button) {
    const std::string prefix = name_ + '+';
    for (const auto& [button, keys] : bindings.buttons)
        for (const std::string& key : keys)
            if (key.starts_with(prefix)) chords_.push_back({"Pad " + key.substr(prefix.size()), key});
}

std::vector<input_event::Key> ShiftButton::Translate(const input_event::Key& key) {
    if (key.name == name_) {
        // The exchange yields the former state, so a release that follows LetGo is no tap.
        const bool tapped = std::exchange(held_, key.down) && !key.down && !made_chord_;
        made_chord_ = false;
        if (!tapped) return {};
        return {{name_, true}, {name_, false}};
    }
    // A chord lasts for as long as its second button is held.
    const auto chord = std::ranges::find(chords_, key.name, &Chord::button);
    if (chord == chords_.end()) return {key};
    // Settled at the press, so the release goes out under the same name even if shift is let go
    // first.
    if (key.down) chord->shifted = held_;
    made_chord_ |= key.down;
    return {{chord->shifted ? chord->name : key.name, key.down}};
}

}  // namespace fw
