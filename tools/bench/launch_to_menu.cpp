#include "app/app.h"
#include "bench/bench.h"
#include "engine/scene/scene.h"

namespace fw::bench {
namespace {

// Up to the menu's first drawn frame, less the time for which the title only plays.
void MeasureLaunchToMenu() {
    const Stopwatch stopwatch;
    App app({.draw = true});
    app.ShowTitle();
    app.engine.RunFrame();
    The<Scenes>().Load("MainMenu");
    app.engine.RunFrame();
    Report("launch_to_menu_s", stopwatch.Seconds());
}

const Benchmark kLaunchToMenu{{"launch_to_menu_s"}, MeasureLaunchToMenu};

}  // namespace
}  // namespace fw::bench
