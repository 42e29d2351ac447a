#pragma once

#include <string>
#include <string_view>

namespace fw {

inline constexpr std::size_t kLongestChatLine = 120;  // characters

// What a stranger wrote, made fit to show: one line without markup, of at most so many characters.
std::string PlainLine(std::string_view text, std::size_t most_characters);

}  // namespace fw
