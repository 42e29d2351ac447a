/*
 * Cuts names to size; control characters go first and so do not count.
 */
#include "engine/net/room_protocol.h"

#include "engine/core/text.h"

namespace fw::rooms {

std::string FitName(std::string_view name) { return FirstCharacters(WithoutControlCharacters(name), kLongestName); }

}  // namespace fw::rooms
