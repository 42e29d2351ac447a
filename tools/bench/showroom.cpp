// The garage builds its truck anew at every step through the list.
#include "app/app.h"
#include "bench/bench.h"
#include "engine/scene/art.h"
#include "game/profile/level.h"
#include "game/vehicle/vehicle.h"
#include "game/vehicle/vehicle_art.h"
#include "game/vehicle/vehicle_resources.h"

namespace fw::bench {
namespace {

// The stopwatch is read before Destroy, so neither the teardown nor the frame after it counts
// towards the figure.
double MillisecondsToBuild(Engine& engine, int truck_id) {
    const Stopwatch watch;
    Object& truck = Instantiate(TruckArt(truck_id));
    truck.Require<Vehicle>().InitVehicle(VehicleMode::Showroom);
    const double milliseconds = watch.Seconds() * 1000;
    Destroy(truck);
    engine.RunFrame();
    return milliseconds;
}

void MeasureShowroom() {
    App app;
    AddVehicleResources();
    // Both passes build the same trucks in the same App, so whatever the first pass left loaded
    // shows as the gap between the two figures. Each figure is the slowest truck's time, not an
    // average.
    for (const char* figure : {"showroom_first_ms", "showroom_again_ms"}) {
        double slowest = 0;
        for (int id = 0; id < Level::total_trucks; ++id)
            slowest = std::max(slowest, MillisecondsToBuild(app.engine, id));
        Report(figure, slowest);
    }
}

const Benchmark kShowroom({"showroom_first_ms", "showroom_again_ms"}, MeasureShowroom);

}  // namespace
}  // namespace fw::bench
