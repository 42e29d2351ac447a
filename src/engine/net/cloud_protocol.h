// A player's cloud copy is a set of named texts. GET on the path reads them and POST updates some, both as one JSON
// object, with the player's key as the bearer token.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace fw::cloud {

using Values = std::map<std::string, std::string>;

inline constexpr std::uint16_t kUsualPort = 27461;
inline constexpr const char* kPath = "/values";
inline constexpr std::size_t kMostValues = 32;
inline constexpr std::size_t kLongestName = 64;         // bytes
inline constexpr std::size_t kLongestValue = 4 << 10;   // bytes
inline constexpr std::size_t kLargestBody = 256 << 10;  // bytes

std::string ToJson(const Values& values);
// Nothing unless it is an object of texts within the limits above.
std::optional<Values> FromJson(std::string_view json);

// A key is 64 hexadecimal digits. Whoever has it is the player, so it is never logged.
bool IsPlayerKey(std::string_view key);
// Reads the key that only its owner may read, or makes one. A file that holds no key is an Error, and is left alone.
std::string ReadOrMakePlayerKey(const std::filesystem::path& file);
// What the server keeps in its place.
std::string HashOfPlayerKey(std::string_view key);

}  // namespace fw::cloud
