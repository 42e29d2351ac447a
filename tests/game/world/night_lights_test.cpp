/*
 * Checks that windows and street lamps follow the game's hour, the windows at once and the lamps
 * after a delay. The hour is set by hand.
 */
#include "game/world/props/night_lights.h"
#include "../gameplay/game_fixture.h"
#include "engine/weather/weather_system.h"

namespace fw {
namespace {

using NightLights = GameTest;

TEST_F(NightLights, WindowsFollowTheHourAtOnceAndStreetLampsWithinTenSeconds) {
    Level::SetGameTime(12);
    Start();
    WeatherSystem& weather = *main->weather_system;
    // With no length to day and night, the hour stays where the test puts it.
    weather.day_length = weather.night_length = 0;
    Object& street = NewObject("street");
    const Object& lamp = street.AddChild("lamp");
    street.Add<StreetLight>().halos = {street.Require("lamp")};
    Object& house = NewObject("house");
    const Object& windows = house.AddChild("Lights");
    house.Add<DisableDay>();
    Wait(0.05);
    EXPECT_FALSE(lamp.IsActive() || windows.IsActive());
    for (const bool night : {true, false}) {
        weather.hour = night ? 23 : 12;
        Wait(0.05);
        EXPECT_EQ(windows.IsActive(), night);
        // Soon after the change the lamp still shows its former state, the opposite of the
        // windows. Ten seconds more must bring it round.
        EXPECT_EQ(lamp.IsActive(), !night) << "the lamp waits for its next look at the hour";
        Wait(10);
        EXPECT_EQ(lamp.IsActive(), night);
    }
}

}  // namespace
}  // namespace fw
