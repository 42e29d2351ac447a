// Reads the saved game from a profile that may be old, damaged or edited by hand.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "game/gameplay/main_gameplay.h"

namespace fw {

// Of this kind of game, single player or multiplayer. One that does not exist is stored and returned as truck 0.
int StoredTruckId();
// City 0 when the stored one is no city.
int StoredCityId();
// The job whose trailer was coupled at the save, unless its cargo, city or company does not exist.
std::optional<JobTerms> StoredJob(std::span<const Handle<City>> cities);
// Whether a truck could stand at the stored place, in the regions that are loaded.
bool IsStoredPlaceOnLand();
// Forgets where the truck stood, and stores it at that start point with its trailer in line.
void StorePlace(const Pose& start);

}  // namespace fw
