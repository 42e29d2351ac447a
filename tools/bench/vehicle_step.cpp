/*
 * Measures what one simulation step costs while a trailer rig drives at full gas along a track
 * lined with colliders. The scene is set up once, and the same rig then drives on through every
 * batch, the median of which is reported.
 */
#include "bench/bench.h"
#include "content/vehicles/test_rig.h"
#include "engine/core/clock.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/scheduler.h"
#include "game/layer_matrix.h"
#include "game/layers.h"
#include "game/vehicle/physics/vehicle_controller.h"

namespace fw::bench {
namespace {

constexpr int kBatches = 60;
constexpr int kStepsPerBatch = 100;
constexpr int kRoadsideColliders = 5000;
constexpr int kCollidersPerZone = 50;
constexpr double kRoadsideSpacing = 2;  // m
constexpr Vec3 kPostSize{1, 5, 1};
constexpr Vec3 kZoneSize{20, 5, 10};

// As much scenery as a region has, none of which should cost anything.
void LineTheRoad() {
    for (int i = 0; i < kRoadsideColliders; ++i) {
        const double z = i * kRoadsideSpacing;
        NewObject("post", {{i % 2 == 0 ? 15 : -15, 0, z}}).Add<BoxCollider>(kPostSize);
        // Posts 0, 50, 100 and so on also get a trigger zone across the road: 5000 / 50 = 100
        // zones, 50 * 2 = 100 m apart.
        if (i % kCollidersPerZone != 0) continue;
        Object& zone = NewObject("zone", {{0, 0, z}});
        zone.SetLayer(kLayerZones);
        zone.Add<BoxCollider>(kZoneSize).SetTrigger();
    }
}

double MicrosecondsPerStep() {
    const Stopwatch stopwatch;
    for (int step = 0; step < kStepsPerBatch; ++step) {
        // The step is run by hand, so the rest of a frame's work stays out of the figure.
        The<Clock>().BeginStep();
        The<Scheduler>().RunSteps();
        services::RunAll(Phase::kStep);
        The<Clock>().EndStep();
    }
    return stopwatch.Seconds() * 1e6 / kStepsPerBatch;
}

void MeasureVehicleStep() {
    Engine engine;
    SetUpLayerMatrix();
    // 4 * 5000 * 2 = 40000 m, four times the lined stretch.
    BuildTestTrack({}, 4 * kRoadsideColliders * kRoadsideSpacing);
    LineTheRoad();
    VehicleController& driver = BuildTestRig(RigKind::kTrailer, {}).Require<VehicleController>();
    driver.GearForward();
    driver.gas = 1;
    // Gets the rig going before the timing starts.
    engine.RunFor(1);

    std::vector<double> batches(kBatches);
    std::generate(batches.begin(), batches.end(), MicrosecondsPerStep);
    Report("vehicle_step_us", Percentile(batches, 0.5));
}

const Benchmark kVehicleStep{{"vehicle_step_us"}, MeasureVehicleStep};

}  // namespace
}  // namespace fw::bench
