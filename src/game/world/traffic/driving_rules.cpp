/*
 * Works out steering and speed with functions that keep no state. SideValue measures how far a
 * point lies off the heading, which sets the wheel angle and slows highway driving. SpeedAfter
 * then eases the speed towards what the demand asks for.
 */
#include "game/world/traffic/driving_rules.h"

namespace fw {
namespace {

constexpr double kFullSide = 5;
constexpr double kGentleBraking = 2.8;  // m/s²
constexpr double kStandingGap = 2.5;    // metres
constexpr double kHeadway = 1;          // seconds

}  // namespace

double SideValue(const Pose& vehicle, const Vec3& point) {
    return kFullSide * Normalized(vehicle.Inverse() * AtHeight(OnMap(point), vehicle.position.y)).x;
}

double SpeedTarget(double zone_speed, SpeedZone zone, double side_value) {
    constexpr double kLossPerSide = 25;
    constexpr double kCrawl = 4;  // or a car that was pushed out of line would never get back
    if (zone != SpeedZone::kHighway) return zone_speed;
    // With a zone speed of 20, a side value of 0.4 leaves 10 m/s, and from 0.64 upwards the crawl
    // takes over.
    return std::max(kCrawl, zone_speed - kLossPerSide * std::abs(side_value));
}

double SpeedAfter(double speed, double target, Demand demand, SpeedZone zone, double step_time) {
    constexpr double kTurnSpeed = 4.5, kIntersectionSpeed = 4, kBackingSpeed = 1.8;
    constexpr double kStandstill = 0.2;
    const auto towards = [&](double wanted, double rate) { return Lerp(speed, wanted, rate * step_time); };
    switch (demand) {
        case Demand::kFull: return towards(target, 0.7);
        case Demand::kTurn: return towards(kTurnSpeed, 1);
        case Demand::kIntersection: return towards(kIntersectionSpeed, 2);
        case Demand::kBack: return towards(-kBackingSpeed, 2);
        case Demand::kStop: break;
    }
    // Easing alone would only creep ever closer to zero, so the last 0.2 m/s are dropped at once.
    return std::abs(speed) < kStandstill ? 0 : towards(0, zone == SpeedZone::kHighway ? 7.5 : 6.5);
}

double SteerAngle(double side_value, SpeedZone zone, double speed) {
    constexpr double kDegreesPerSide = 15;
    constexpr double kFullLock = 45;
    const double factor = zone == SpeedZone::kHighway ? (speed > 8 ? 0.2 : 1.2) : (speed > 4 ? 1 : 0.5);
    return Clamp(kDegreesPerSide * factor * side_value, -kFullLock, kFullLock);
}

double EasedSpeed(double distance, double final_speed) {
    return std::sqrt(Square(final_speed) + 2 * kGentleBraking * std::max(0.0, distance));
}

double FollowingSpeed(double gap, double leader_speed) {
    const double wanted_gap = kStandingGap + kHeadway * leader_speed;
    // Behind a leader at 10 m/s the wanted gap is 12.5 m, so a gap of 5 m allows 4 m/s; at the
    // wanted gap both formulas give the leader's speed, without a jump.
    return gap > wanted_gap ? EasedSpeed(gap - wanted_gap, leader_speed) : leader_speed * gap / wanted_gap;
}

double SightNeeded(double speed) { return 3 * kStandingGap + kHeadway * speed + Square(speed) / (2 * kGentleBraking); }

}  // namespace fw
