#pragma once

#include <string_view>

namespace fw {

// Whether the game itself keeps anything under this key of the store, with any index.
bool IsProfileKey(std::string_view key);

}  // namespace fw
