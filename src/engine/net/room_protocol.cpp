#include "engine/net/room_protocol.h"

#include "engine/core/text.h"

namespace fw::rooms {

std::string FitName(std::string_view name) {
    std::u32string characters = DecodeUtf8(name);
    std::erase_if(characters, [](char32_t c) { return c < ' ' || (c >= 0x7f && c < 0xa0); });
    return EncodeUtf8(characters.substr(0, kLongestName));
}

}  // namespace fw::rooms
