// Getting into a game the way a player does.
#pragma once

#include "app/app.h"
#include "game/profile/city.h"

namespace fw {
class MainGameplay;
}

namespace fw::bench {

// By way of the title, which chooses the settings for a device of this class: 0, 1 or 2.
void LaunchToMenu(App& app, int device_class);
// Of a saved career that stands at the city's start. Returns after the first frame in which the truck shows.
MainGameplay& ContinueCareer(App& app, CityId city);
// Waits for the engine to start and the cover to lift, with a trailer on.
void TakeLoad(App& app, MainGameplay& main, CityId destination);

}  // namespace fw::bench
