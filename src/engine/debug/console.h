#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

class DebugGui;

// The developer's command line, with what was typed and replied so far.
class Console {
public:
    using Arguments = std::span<const std::string_view>;
    using Command = std::function<std::string(Arguments)>;

    void Register(const std::string& name, Command command) { commands_[name] = std::move(command); }
    // Returns the reply, which for an unknown command lists the known ones.
    std::string Execute(std::string_view line);
    // The contents of its window.
    void Show(DebugGui& gui);

private:
    std::string Reply(std::string_view name, Arguments arguments) const;

    std::map<std::string, Command, std::less<>> commands_;
    std::vector<std::string> history_;
    std::string typed_;
};

}  // namespace fw
