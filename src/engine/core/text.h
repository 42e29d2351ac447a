// Texts are UTF-8. Nothing here depends on the locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

inline constexpr char32_t kReplacementMark = 0xfffd;

// Each invalid byte becomes the replacement mark.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
// The first `count` characters, never cut inside one.
std::string FirstCharacters(std::string_view text, std::size_t count);
std::string WithoutControlCharacters(std::string_view text);
// Knows the letters of the game's six languages.
std::string ToUpper(std::string_view text);
std::string ToLowerAscii(std::string_view text);
std::string_view Trim(std::string_view text);
std::vector<std::string_view> Split(std::string_view text, char separator);

// The whole text must be the number, and a real must be finite.
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseReal(std::string_view text);

}  // namespace fw
