/*
 * Builds the lists of wheels from each axle's left and right on creation, and at start warns of a
 * missing one. SetWheels can run again after a change, as it rebuilds the lists from nothing.
 */
#include "game/vehicle/physics/axles.h"

#include "engine/core/log.h"
#include "game/vehicle/physics/wheel.h"

namespace fw {
namespace {

constexpr double kMostCamber = 10;

struct Corner {
    Wheel* wheel;
    WheelPos position;
    const char* name;
};

// Covers the front and rear axles alone, so wheels of the others get no position from SetWheels
// and no check.
std::array<Corner, 4> CornersOf(const Axles& axles) {
    return {{{axles.frontAxle.leftWheel, WheelPos::FRONT_LEFT, "front left"},
             {axles.frontAxle.rightWheel, WheelPos::FRONT_RIGHT, "front right"},
             {axles.rearAxle.leftWheel, WheelPos::REAR_LEFT, "rear left"},
             {axles.rearAxle.rightWheel, WheelPos::REAR_RIGHT, "rear right"}}};
}

}  // namespace

void Axles::SetWheels() {
    for (const Corner& corner : CornersOf(*this))
        if (corner.wheel) corner.wheel->wheelPos = corner.position;
    allWheels.clear();
    ForEachAxle([&](Axle& axle) {
        axle.camber = Clamp(axle.camber, -kMostCamber, kMostCamber);
        axle.wheels = {axle.leftWheel, axle.rightWheel};
        // Loops over the lists can then use each pointer without testing it.
        std::erase(axle.wheels, nullptr);
        allWheels.insert(allWheels.end(), axle.wheels.begin(), axle.wheels.end());
    });
}

void Axles::CheckWheels() const {
    // Returns at the first gap, so several missing wheels give one warning.
    for (const Corner& corner : CornersOf(*this))
        if (!corner.wheel) return LogWarning("Torqline: {} wheel not assigned  ({})", corner.name, Owner().name);
}

}  // namespace fw
