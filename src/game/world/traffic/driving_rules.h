// The formulas by which the traffic drives. Speeds are in m/s.
#pragma once

#include "engine/core/math.h"
#include "game/world/traffic/waypoint.h"

namespace fw {

inline constexpr double kAsGoodAsStanding = 0.3;

// How hard a driver wants to go on.
enum class Demand { kBack, kStop, kIntersection, kTurn, kFull };

// How far to the side a point lies: from -5, fully left, to 5, fully right.
double SideValue(const Pose& vehicle, const Vec3& point);
// More than about 17 degrees off the heading.
inline bool IsTurn(double side_value) { return std::abs(side_value) > 1.5; }

// The speed aimed at on a free road. On the highway it falls with the steering.
double SpeedTarget(double zone_speed, SpeedZone zone, double side_value);
// The speed after one more step.
double SpeedAfter(double speed, double target, Demand demand, SpeedZone zone, double step_time);
// The front wheels' angle, in degrees.
double SteerAngle(double side_value, SpeedZone zone, double speed);

// The speed from which gentle braking gets down to `final_speed` within `distance`.
double EasedSpeed(double distance, double final_speed);
// The speed that keeps a safe gap to a vehicle ahead.
double FollowingSpeed(double gap, double leader_speed);
// How far a driver must look to stop gently.
double SightNeeded(double speed);

}  // namespace fw
