#pragma once

#include <string_view>

namespace fw {

// Players meet only those with the same one, so it changes with the world, the art ids and the room events.
inline constexpr std::string_view kGameVersion = "1.0";

}  // namespace fw
