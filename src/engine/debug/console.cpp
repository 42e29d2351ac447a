/*
 * Splits a line into words, runs the command named by the first on the rest, and keeps line and
 * reply in the history that Show draws.
 */
#include "engine/debug/console.h"

#include <utility>

#include "engine/core/text.h"
#include "engine/debug/debug_gui.h"

namespace fw {

std::string Console::Execute(std::string_view line) {
    std::vector<std::string_view> words = Split(line, ' ');
    // Repeated blanks leave empty words. A line of nothing else is not recorded.
    std::erase(words, "");
    if (words.empty()) return "";
    history_.push_back("> " + std::string(line));
    // The arguments are views into `line`, so a command must copy what it keeps.
    history_.push_back(Reply(words.front(), Arguments(words).subspan(1)));
    return history_.back();
}

std::string Console::Reply(std::string_view name, Arguments arguments) const {
    if (const auto found = commands_.find(name); found != commands_.end()) return found->second(arguments);
    std::string reply = "Unknown command. There are:";
    for (const auto& [known, command] : commands_) reply += " " + known;
    return reply;
}

void Console::Show(DebugGui& gui) {
    gui.ScrollingText(history_);
    // The field is emptied before the command runs.
    if (gui.LineField(typed_)) Execute(std::exchange(typed_, {}));
}

}  // namespace fw
