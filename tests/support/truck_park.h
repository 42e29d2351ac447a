#pragma once

#include "app/app.h"
#include "engine/physics/collider.h"
#include "game/vehicle/trailer.h"
#include "game/vehicle/vehicle.h"

namespace fw {

// Real trucks on a bare plain, without a game around them.
class TruckPark {
public:
    // Cargo ids of two trailers that have all a trailer needs but a body.
    static constexpr int kBareTrailer = 900;
    static constexpr int kBareDoubleSet = 901;

    explicit TruckPark(const AppOptions& options = {});

    Vehicle& AddTruck(int truck_id = 0, VehicleMode mode = VehicleMode::Driven, const Pose& pose = {});
    void Run(double seconds) { app.engine.RunFor(seconds); }

    App app;
};

void RegisterBareTrailers();
// With its king pin so far behind the truck's fifth wheel.
Trailer& ParkTrailerBehind(Vehicle& truck, int cargo_id, double gap = 0);
// Sets the whole rig rolling straight ahead.
void SetRolling(Vehicle& truck, double kmh);
// Reports a head-on hit of something on `layer` to a truck or a trailer.
void Hit(Component& victim, int layer, int point_count = 1);

}  // namespace fw
