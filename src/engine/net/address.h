#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace fw {

inline constexpr const char* kLoopbackHost = "127.0.0.1";

struct Address {
    std::string host = kLoopbackHost;
    std::uint16_t port = 0;

    // "HOST:PORT", or "HOST" for the usual port. Anything else is an Error.
    static Address Parse(std::string_view text, std::uint16_t usual_port);
};

}  // namespace fw
