/*
 * Keeps one map of names for commands and another for conditions, which their constructors fill
 * and each script line is looked up in.
 */
#include "playtest/commands.h"

namespace fw::playtest {
namespace {

template <typename Function>
std::map<std::string, Function>& Vocabulary() {
    // Made on first use, because constants in other files register during static initialization,
    // whose order across files is not fixed.
    static std::map<std::string, Function> words;
    return words;
}

template <typename Function>
Function LookUp(std::string_view kind, const std::string& name) {
    const auto found = Vocabulary<Function>().find(name);
    if (found == Vocabulary<Function>().end()) throw Error("there is no {} \"{}\"", kind, name);
    return found->second;
}

}  // namespace

Command::Command(const char* name, Action action) { Vocabulary<Action>()[name] = action; }

Condition::Condition(const char* name, Reader reader) { Vocabulary<Reader>()[name] = reader; }

void RunCommand(Player& player, Words& words) {
    LookUp<Command::Action>("command", words.Take())(player, words);
    // Leftover words fail only after the command has acted.
    words.ExpectEnd();
}

Check ReadCondition(Player& player, Words& words) {
    return LookUp<Condition::Reader>("condition", words.Take())(player, words);
}

}  // namespace fw::playtest
