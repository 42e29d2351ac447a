/*
 * Drives several laps through the cities and reports how far resident memory has risen since the
 * end of the first.
 */
#include "autopilot/autopilot.h"
#include "autopilot/placing.h"
#include "bench/bench.h"
#include "bench/career.h"
#include "game/gameplay/main_gameplay.h"
#include "game/vehicle/vehicle.h"

namespace fw::bench {
namespace {

constexpr int kLaps = 6;
// Two hours of game time over six laps make 1200 s a lap, shared evenly by the cities.
constexpr double kSecondsPerCity = 2.0 * 3600 / kLaps / kCityCount;
constexpr double kFrame = 1.0 / 20;

// The rig is set down in every city in turn, and driven from there towards the nearest other.
void DriveLap(App& app, MainGameplay& main) {
    const auto run_frame = [&] { app.engine.RunFrame(kFrame); };
    for (const City* city : main.cities) {
        // Rest and fuel are renewed at each city, so that neither runs down over the laps.
        main.RestDriver();
        main.truck->current_fuel_left = main.truck->fuel_tank_capacity;
        PlaceBefore(main, FindGoal(main, CityName(city->id)).point, 0, run_frame);
        Autopilot::Engage(main, FindGoal(main, CityName(city->near_cities_dist_1.front())));
        // The leg ends by game time, whether or not the truck has arrived.
        for (double seconds = 0; seconds < kSecondsPerCity; seconds += kFrame) run_frame();
    }
}

void MeasureGrowth() {
    App app;
    LaunchToMenu(app, 2);
    MainGameplay& main = ContinueCareer(app, 0);
    TakeLoad(app, main, 1);
    DriveLap(app, main);
    // The first lap fills what is loaded once and kept, so the baseline is taken after it.
    const double after_first_lap = ResidentMb();
    for (int lap = 1; lap < kLaps; ++lap) DriveLap(app, main);
    Report("rss_growth_mb", ResidentMb() - after_first_lap);
}

const Benchmark kGrowth{{"rss_growth_mb"}, MeasureGrowth};

}  // namespace
}  // namespace fw::bench
