// Tells the player which keys and controller buttons are bound to something in data/input.yaml.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fw {

enum class KeySource { kKeyboard, kController };

// Short names, as on a key's cap. `inputs` is a list, with blanks between, of named buttons and of the ends of axes:
// "Wipers +EngineHazards". An unknown name is an Error.
std::vector<std::string> KeyNames(std::string_view inputs, KeySource source);

}  // namespace fw
