/*
 * Looks up both texts once, at construction, and then swaps the label's text when the player
 * changes device. Later changes to the bindings do not reach an existing hint.
 */
#include "game/ui/key_hint.h"

#include <utility>

#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "game/ui/key_names.h"

namespace fw {
namespace {

std::string FirstName(std::string_view inputs, KeySource source, const std::string& otherwise) {
    const std::vector<std::string> names = KeyNames(inputs, source);
    return names.empty() ? otherwise : names.front();
}

}  // namespace

// pad_button_ falls back on key_, so key_ must stay declared before it in the class.
KeyHint::KeyHint(ui::Label& label, std::string_view inputs)
    : label_(label),
      key_(FirstName(inputs, KeySource::kKeyboard, "")),
      pad_button_(FirstName(inputs, KeySource::kController, key_)) {
    label.SetText(key_);
}

void KeyHint::OnFrame() {
    const bool by_pad = The<Input>().LastUsedDevice() == InputDevice::kController;
    // The exchange stores the new state and returns the old, so the label is written only on a
    // change.
    if (std::exchange(shows_pad_button_, by_pad) != by_pad) label_->SetText(by_pad ? pad_button_ : key_);
}

}  // namespace fw
