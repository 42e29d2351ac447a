#include "bench/bench.h"
#include "bench/career.h"
#include "engine/render/renderer.h"

namespace fw::bench {
namespace {

// Up to the menu's first drawn frame, less the time for which the title only plays.
void MeasureLaunchToMenu() {
    const Stopwatch stopwatch;
    App app({.draw = true});
    LaunchToMenu(app, 2);
    FindService<Renderer>()->WaitUntilDrawn();
    Report("launch_to_menu_s", stopwatch.Seconds());
}

const Benchmark kLaunchToMenu{{"launch_to_menu_s"}, MeasureLaunchToMenu};

}  // namespace
}  // namespace fw::bench
