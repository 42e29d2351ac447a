/*
 * Splits HOST or HOST:PORT at the colon, and throws unless the host is non-empty and the port lies
 * within 1 to 65535.
 */
#include "engine/net/address.h"

#include "engine/core/error.h"
#include "engine/core/text.h"

namespace fw {

Address Address::Parse(std::string_view text, std::uint16_t usual_port) {
    const std::vector<std::string_view> fields = Split(text, ':');
    // A port that is not a number becomes 0, which the range check refuses.
    const int port = fields.size() == 1 ? usual_port : ParseInt(fields[1]).value_or(0);
    if (fields.size() > 2 || fields[0].empty() || port < 1 || port > UINT16_MAX)
        throw Error("\"{}\" is no address: expected HOST:PORT", text);
    return {std::string(fields[0]), static_cast<std::uint16_t>(port)};
}

}  // namespace fw
