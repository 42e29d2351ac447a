// The figures behind a truck's speed, power and damage.
#pragma once

#include <optional>

namespace fw {

struct EngineOutput {
    double power = 0;   // hp
    double torque = 0;  // Nm
};

// In km/h. An id that is no truck's has no limit.
std::optional<double> TopSpeed(int truck_id);

// How much larger than usual the wheel models are fitted.
constexpr double WheelScale(int truck_id) { return truck_id == 37 || truck_id == 38 ? 1.3 : 1; }

// Nothing for an id that is neither an upgrade nor kNoPart.
std::optional<EngineOutput> Upgraded(EngineOutput stock, int engine_id);
// What old oil and a damaged body leave of it. `oil` is 1 when fresh.
EngineOutput Worn(EngineOutput sound, double oil, int damage);
// Seconds that a gear change takes, for the gearboxes that exist.
std::optional<double> ShiftTime(int gearbox_id);

struct CrashDamage {
    int truck = 0;
    int trailer = 0;
};

// By the speed as the player reads it, in km/h or mph.
CrashDamage DamageAt(double displayed_speed);

}  // namespace fw
