#pragma once

#include <string_view>
#include <vector>

namespace fw {

// Those that take an index are given without it.
std::vector<std::string_view> ProfileKeys();
// Whether the game itself keeps anything under this key of the store, with any index.
bool IsProfileKey(std::string_view key);

}  // namespace fw
