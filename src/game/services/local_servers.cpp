/*
 * Picks the address of each server: the one in the settings, or that of the local servers if the
 * setting is empty. The settings are read at every call, so a change counts from the next one.
 */
#include "game/services/local_servers.h"

#include "engine/net/room_protocol.h"
#include "game/services/service_settings.h"

namespace fw {

Address RoomServerAddress() {
    const std::string& chosen = The<ServiceSettings>().Get("rooms.server");
    return chosen.empty() ? The<LocalServers>().Rooms() : Address::Parse(chosen, rooms::kUsualPort);
}

std::string CloudServerUrl() {
    const std::string& chosen = The<ServiceSettings>().Get("cloud.server");
    return chosen.empty() ? The<LocalServers>().CloudUrl() : chosen;
}

}  // namespace fw
