// The same journey every time: with a trailer across Paris and out on the motorway, among the traffic.
#include <numeric>

#include "autopilot/autopilot.h"
#include "bench/bench.h"
#include "bench/career.h"
#include "engine/render/renderer.h"
#include "game/gameplay/main_gameplay.h"
#include "game/vehicle/vehicle.h"

namespace fw::bench {
namespace {

constexpr CityId kParis = 14;
constexpr CityId kLyon = 20;
constexpr double kDriveLength = 1400;     // metres, half of them in town
constexpr double kDrawnFrame = 1.0 / 30;  // of game time

struct Drive {
    std::vector<double> frame_seconds;  // each up to its last pixel
    FrameStatistics most;

    // Divides the count by the total time, so that slow frames weigh by their length: 10 ms and 30
    // ms make 50 frames per second, where averaging the two rates would give 67.
    double FramesPerSecond() const {
        return static_cast<double>(frame_seconds.size()) / std::reduce(frame_seconds.begin(), frame_seconds.end());
    }
};

void RecordFrame(App& app, Drive& drive) {
    // Null when nothing is drawn; the frame then advances by the engine's scripted step.
    Renderer* renderer = FindService<Renderer>();
    const Stopwatch stopwatch;
    app.engine.RunFrame(renderer ? kDrawnFrame : Engine::kScriptedFrame);
    if (renderer) {
        // Has to come before the stopwatch is read, or drawing still under way would be left out
        // of the frame's time.
        renderer->WaitUntilDrawn();
        // The two peaks are kept apart and may come from different frames.
        drive.most.triangles = std::max(drive.most.triangles, renderer->Statistics().triangles);
        drive.most.draw_calls = std::max(drive.most.draw_calls, renderer->Statistics().draw_calls);
    }
    drive.frame_seconds.push_back(stopwatch.Seconds());
}

Drive RecordDrive(int device_class, const AppOptions& options) {
    App app(options);
    LaunchToMenu(app, device_class);
    MainGameplay& main = ContinueCareer(app, kParis);
    TakeLoad(app, main, kLyon);

    const Autopilot& pilot = Autopilot::Engage(main, FindGoal(main, "destination"));
    Drive drive;
    for (double metres = 0; metres < kDriveLength && !pilot.HasArrived();) {
        const Vec3 before = main.truck->Owner().Position();
        RecordFrame(app, drive);
        // Adds up the way frame by frame, so bends count in full. Standing at a light adds no
        // metres, but its frames are still recorded.
        metres += glm::distance(before, main.truck->Owner().Position());
    }
    return drive;
}

// Seconds become milliseconds here.
void MeasureUndrawn() { Report("sim_frame_p99_ms", 1000 * Percentile(RecordDrive(2, {}).frame_seconds, 0.99)); }

void MeasureClass0() { Report("fps_class0", RecordDrive(0, {.draw = true}).FramesPerSecond()); }

void MeasureClass2() {
    // One drive serves all five figures, so they describe the same frames.
    const Drive drive = RecordDrive(2, {.draw = true});
    Report("fps_class2", drive.FramesPerSecond());
    Report("triangles_class2", drive.most.triangles);
    Report("draw_calls_class2", drive.most.draw_calls);
    // The longest frame over the median one: 50 ms against 10 ms gives 5, and a perfectly even
    // drive gives 1.
    Report("worst_frame_ratio", Percentile(drive.frame_seconds, 1) / Percentile(drive.frame_seconds, 0.5));
    // The peak of the whole process, so loading and the menu count too.
    Report("peak_rss_mb", PeakResidentMb());
}

const Benchmark kUndrawn{{"sim_frame_p99_ms"}, MeasureUndrawn};
const Benchmark kClass0{{"fps_class0"}, MeasureClass0};
// These names are what can be asked for on the command line; asking for one of them runs the whole
// drive and prints all five.
const Benchmark kClass2{{"fps_class2", "triangles_class2", "draw_calls_class2", "worst_frame_ratio", "peak_rss_mb"},
                        MeasureClass2};

}  // namespace
}  // namespace fw::bench
