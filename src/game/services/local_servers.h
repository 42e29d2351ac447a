#pragma once

#include <string>

#include "engine/core/service.h"
#include "engine/net/address.h"

namespace fw {

// Servers inside the game's own process, for a player who has set no address. The app provides them. They listen on
// this machine alone, and start when first asked for.
class LocalServers : public Service {
public:
    // This machine's usual port, which another window or a real server may be serving already.
    virtual Address Rooms() = 0;
    // It is an Error when there is no folder to keep the copies in.
    virtual std::string CloudUrl() = 0;
};

// Where the settings say, or else the local ones.
Address RoomServerAddress();
std::string CloudServerUrl();

}  // namespace fw
