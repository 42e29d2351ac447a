#pragma once

#include <stdexcept>

#include <fmt/format.h>

namespace fw {

// Something the game cannot start or load without. Its one line reaches the player as it stands.
class Error : public std::runtime_error {
public:
    template <typename... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace fw
