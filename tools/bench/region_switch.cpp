#include "app/app.h"
#include "bench/bench.h"
#include "game/profile/level.h"
#include "game/world/load_new_map.h"
#include "game/world/regions.h"

namespace fw::bench {
namespace {

// The slowest switch, with both detail scenes and all that is drawn.
void MeasureRegionSwitch() {
    App app({.draw = true});
    Level::SetDeviceRange(2);
    const auto seconds_to_switch = [&](int from, int to) {
        const Stopwatch stopwatch;
        SwitchRegion(RegionScene(from), RegionScene(to));
        app.engine.RunFrame();
        return stopwatch.Seconds();
    };
    // A game has built its first region, and the art that all of them share, before it reaches a border.
    seconds_to_switch(1, kRegionCount);
    double slowest = 0;
    for (int to = 1; to <= kRegionCount; ++to)
        slowest = std::max(slowest, seconds_to_switch(to == 1 ? kRegionCount : to - 1, to));
    Report("region_switch_s", slowest);
}

const Benchmark kRegionSwitch{{"region_switch_s"}, MeasureRegionSwitch};

}  // namespace
}  // namespace fw::bench
