/*
 * Runs the weather system in a bare engine and checks the clock, the sun, what falls and what it
 * leaves behind. The tests set fields on the one component and read the outcome from the
 * atmosphere in the shared render settings, which the system fills as frames run.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/render/render_settings.h"
#include "engine/scene/object.h"
#include "engine/weather/weather_system.h"

namespace fw {
namespace {

class Sky : public testing::Test {
protected:
    Engine engine;
    WeatherSystem& weather = NewObject("Weather").Add<WeatherSystem>();
    const Atmosphere& air = The<RenderSettings>().atmosphere;
};

TEST_F(Sky, DayAndNightEachTakeTheirLength) {
    weather.hour = 6;
    weather.day_length = 0.5;
    weather.night_length = 0.25;
    // Lengths are in minutes: the day from 6 to 19.5 takes 30 seconds, the night back to 6 takes
    // 15.
    engine.RunFor(30);
    EXPECT_NEAR(weather.hour, 19.5, 0.05);
    engine.RunFor(15);
    EXPECT_NEAR(weather.hour, 6, 0.05);
}

TEST_F(Sky, TheSunCrossesFromEastToWestAndStandsLowerInWinter) {
    const auto sun_at = [&](double hour, int month) {
        weather.hour = hour;
        weather.month = month;
        weather.Settle();
        // The light shines away from the sun, so the reverse points towards it, with east along
        // positive x.
        return -weather.Sun().Forward();
    };
    EXPECT_GT(sun_at(7, 7).x, 0.9);
    EXPECT_LT(sun_at(18.5, 7).x, -0.9);
    EXPECT_LT(sun_at(13, 12).y, sun_at(13, 7).y - 0.2);
}

TEST_F(Sky, WhatFallsDependsOnTheStateAndTheTemperature) {
    const struct {
        Weather state;
        // In Fahrenheit: at 32 a shower turns to snow, at 33 it still rains. A storm rains even at
        // -15.
        double temperature;
        bool rains, snows;
    } cases[] = {{Weather::kOvercast, 86, false, false}, {Weather::kShowers, 33, true, false},
                 {Weather::kShowers, 32, false, true},   {Weather::kDownpour, -15, false, true},
                 {Weather::kStorm, -15, true, false},    {Weather::kClear, -15, false, false}};
    weather.changes_by_itself = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.state) << " at " << c.temperature);
        weather.state = c.state;
        weather.temperature = c.temperature;
        engine.RunFor(10);
        EXPECT_EQ(weather.IsRaining(), c.rains);
        EXPECT_EQ(air.rain > 0, c.rains);
        EXPECT_EQ(air.snow > 0, c.snows);
    }
}

TEST_F(Sky, TheWeatherChangesByItselfWithoutDrawingFromTheRulesNumbers) {
    // A copy of the shared generator. If the weather had drawn even one number from the original,
    // the two would no longer give the same next value.
    Random untouched = The<SharedRandom>();
    // Three seconds each, so the 200 seconds below pass through some 33 days.
    weather.day_length = weather.night_length = 0.05;
    std::set<Weather> seen;
    for (int second = 0; second < 200; ++second) {
        engine.RunFor(1);
        seen.insert(weather.state);
    }
    EXPECT_GE(seen.size(), 5);
    EXPECT_EQ(The<SharedRandom>().Bits(), untouched.Bits());
}

TEST_F(Sky, SwitchedOffItLeavesNoNightOrRainBehind) {
    weather.hour = 23;
    weather.state = Weather::kStorm;
    engine.RunFrame();
    // Night and rain are both at their full 1.
    EXPECT_EQ(air.night + air.rain, 2);
    weather.Owner().SetActive(false);
    // Cleared by the switching off itself, with no frame in between.
    EXPECT_EQ(air.night + air.rain, 0);
    weather.Owner().SetActive(true);
    engine.RunFrame();
    EXPECT_EQ(air.night + air.rain, 2);
}

}  // namespace
}  // namespace fw
