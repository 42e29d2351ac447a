// Smoke, dust and flags.
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "game/vehicle/fittings.h"
#include "game/vehicle/physics/drivetrain.h"
#include "game/vehicle/physics/vehicle_controller.h"
#include "game/vehicle/vehicle.h"

namespace fw {
namespace {

// Sets the particle effects and the flag's waving from the truck's present state. Nothing is
// remembered between calls, so both methods have to be called regularly for the looks to follow
// the engine, the ground, the damage and the speed.
constexpr double kSootFromRpm = 1600;
constexpr int kSootyGears[] = {kGearFirst, kGearFirst + 3, kGearFirst + 4};
constexpr double kDustFromKmh = 10;
constexpr int kEngineSmokesFromDamage = 50;

struct Wave {
    double above_speed;  // as displayed
    double speed;
    double strength;
};
// Ordered from fast to slow, because the first row that is exceeded wins. At 40 the row for 35
// applies, with speed 7 and strength 1; at exactly 20 the last row does, which takes in standing
// still.
constexpr Wave kWaves[] = {{50, 10, 1}, {35, 7, 1}, {20, 4, 1}, {-INFINITY, 0.7, 0.5}};

}  // namespace

void Vehicle::RunSmokeAndDust() {
    const bool sooty = drivetrain->rpm > kSootFromRpm && std::ranges::count(kSootyGears, drivetrain->gear) > 0;
    for (ParticleSystem* smoke : {smoke_system, smoke_system2})
        if (smoke) SetRunning(*smoke, sooty);

    const bool dusty = isOffroad && vehicleController->vehicleSpeed_Km > kDustFromKmh && !IsBasicDevice();
    for (ParticleSystem* dust : wheels_smoke) SetRunning(*dust, dusty);

    SetRunning(*smoke_engine, damage >= kEngineSmokesFromDamage);
}

void Vehicle::WaveFlags(double displayed_speed) {
    const auto* wave = std::ranges::find_if(kWaves, [&](const Wave& w) { return displayed_speed > w.above_speed; });
    // Any finite speed matches the last row, so this catches a value that is not a number.
    if (wave == std::end(kWaves)) return;
    // Only the big flag flies in the wind.
    if (!flagMaterial) return;
    flagMaterial->wave_speed = wave->speed;
    flagMaterial->wave_strength = wave->strength;
}

}  // namespace fw
