// The jobs that the players of a room share.
#pragma once

#include <string>

#include "game/profile/city.h"

namespace fw {

// What a room's creator chooses from.
struct RoomJob {
    CityId from_city = 0;
    CityId dest_city = 0;
    int cargo = 0;
    int reward = 0;
};

RoomJob DrawRoomJob();
int DrawRoomCargo();
// For a room whose creator has typed no name.
std::string MadeRoomName(const RoomJob& job);

}  // namespace fw
