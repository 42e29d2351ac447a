/*
 * Loads a game once in each region and reports the slowest. Each load has a process of its own, so
 * that none gains from what an earlier one left in memory.
 */
#include "bench/bench.h"
#include "bench/career.h"
#include "engine/render/renderer.h"
#include "game/world/regions.h"

namespace fw::bench {
namespace {

// From the menu to the first drawn frame of the game.
double SecondsToLoad(int region) {
    // Takes the lowest city id in the region, which must have one for the search to end.
    CityId city = 0;
    while (RegionOfCity(city) != region) ++city;
    App app({.draw = true});
    LaunchToMenu(app, 2);
    const Stopwatch stopwatch;
    ContinueCareer(app, city);
    FindService<Renderer>()->WaitUntilDrawn();
    return stopwatch.Seconds();
}

void MeasureLoadGame() {
    double slowest = 0;
    for (int region = 1; region <= kRegionCount; ++region)
        slowest = std::max(slowest, InFreshProcess([region] { return SecondsToLoad(region); }));
    Report("load_game_s", slowest);
}

const Benchmark kLoadGame{{"load_game_s"}, MeasureLoadGame};

}  // namespace
}  // namespace fw::bench
