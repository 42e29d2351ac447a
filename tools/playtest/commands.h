// The script's vocabulary. Each file of this folder declares its own commands and conditions, as constants.
#pragma once

#include <functional>
#include <string>

#include "engine/core/error.h"
#include "playtest/player.h"
#include "playtest/script.h"

namespace fw::playtest {

// Reads its words and acts. It fails by throwing an Error that says what it found.
struct Command {
    using Action = void (*)(Player&, Words&);
    Command(const char* name, Action action);
};

struct Finding {
    bool holds;
    std::string found;  // what was there, for the failure's line
};
using Check = std::function<Finding()>;

// Reads its words and returns the check, which `expect` runs once and `until` in every frame.
struct Condition {
    using Reader = Check (*)(Player&, Words&);
    Condition(const char* name, Reader reader);
};

void RunCommand(Player& player, Words& words);
Check ReadCondition(Player& player, Words& words);

}  // namespace fw::playtest
