/*
 * Finds the impulse that would bring engine and gearbox to one speed, and caps it by what the
 * plates carry.
 */
#include "game/vehicle/physics/clutch.h"

#include "engine/core/math.h"

namespace fw {

double Clutch::GetDragImpulse(const Shaft& engine, const Shaft& gearbox, double dt) {
    speedDiff = engine.speed - gearbox.speed;
    // With both inertias 1, a lead of 100 rad/s and no impulses, this is 50, and both sides end at
    // 50 rad/s.
    const double locking = (speedDiff * gearbox.inertia * engine.inertia - gearbox.impulse * engine.inertia +
                            engine.impulse * gearbox.inertia) /
                           (gearbox.inertia + engine.inertia);
    // An open clutch has a limit of 0 and passes nothing.
    const double limit = position_ * maxTorque * dt;
    return Clamp(locking, -limit, limit);
}

}  // namespace fw
