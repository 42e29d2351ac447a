/*
 * Draws the random jobs offered to a room's creator, each between two different cities, and makes
 * a room name from a job.
 */
#include "game/multiplayer/room_jobs.h"

#include "engine/core/random.h"
#include "game/profile/job.h"

namespace fw {
namespace {

constexpr CityId kLastRoomCity = 19;
constexpr CityId kAvoidedCities[] = {8, 11, 16};
constexpr CityId kLastSubstituteCity = 6;
constexpr int kLeastReward = 7000;
constexpr int kGreatestReward = 14999;

// An avoided city is replaced by one from 0 to 6. None of those is avoided, so one replacement is
// enough: 11 may become 4, while 12 stays 12.
CityId DrawCity() {
    const CityId city = RandomInt(0, kLastRoomCity + 1);
    return std::ranges::count(kAvoidedCities, city) > 0 ? RandomInt(0, kLastSubstituteCity + 1) : city;
}

// Draws again until the city differs from the other one.
CityId GetDifferentCity(CityId other) {
    CityId city = DrawCity();
    while (city == other) city = DrawCity();
    return city;
}

}  // namespace

RoomJob DrawRoomJob() {
    const CityId start = DrawCity();
    return {.from_city = start,
            .dest_city = GetDifferentCity(start),
            .cargo = DrawRoomCargo(),
            .reward = RandomInt(kLeastReward, kGreatestReward + 1)};
}

int DrawRoomCargo() { return RandomInt(kCargoBeer, kCargoMilk + 1); }

std::string MadeRoomName(const RoomJob& job) {
    return fmt::format("Room_{}{}{}", job.from_city, job.dest_city, job.reward);
}

}  // namespace fw
