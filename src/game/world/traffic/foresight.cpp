/*
 * Follows the road ahead point by point and keeps the lowest speed that an obstacle, limit or
 * signal calls for. Reach sweeps a sphere along the next leg and records how far the point lies
 * from the bumper. MindLimit and MindSignal measure from that record, so they must come after the
 * Reach for their point.
 */
#include "game/world/traffic/foresight.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "game/world/traffic/driving_rules.h"
#include "game/world/traffic/front_sensor.h"

namespace fw {
namespace {

constexpr Vec3 kEyeHeight{0, 0.9, 0};
constexpr double kClearOfOwnBody = 0.15;  // metres
constexpr double kShortestLeg = 1.5;
constexpr double kCreep = 1;  // m/s at which a stop line is reached

}  // namespace

Foresight::Foresight(const Pose& bumper, double half_width, double speed)
    : bumper_(bumper),
      eye_(bumper * (kForward * (half_width + kClearOfOwnBody))),
      radius_(half_width),
      sight_(SightNeeded(speed)),
      travelled_(half_width + kClearOfOwnBody) {}

bool Foresight::Reach(const Vec3& point) {
    const Vec3 local = bumper_.Inverse() * point;
    const bool is_first_leg = last_point_ < travelled_;
    if (is_first_leg && local.z < travelled_ + kShortestLeg) {
        // The cap keeps last_point_ below travelled_, so the next point still counts as the first
        // leg and can be swept from the bumper.
        last_point_ = std::min(local.z, travelled_ - kClearOfOwnBody);
        return local.z > -sight_ && std::abs(local.x) < sight_;
    }

    const double length = glm::distance(eye_, point);
    const Vec3 way = Normalized(point - eye_);
    if (const auto hit = SphereCast(eye_ + kEyeHeight, radius_, way, length, kInTheWay)) {
        const RigidBody* body = hit->collider->Body();
        // Only motion away from the eye counts; an oncoming vehicle is treated as standing.
        const double leader_speed = body ? std::max(0.0, glm::dot(body->Velocity(), way)) : 0;
        safe_speed_ = std::min(safe_speed_, FollowingSpeed(travelled_ + hit->distance + radius_, leader_speed));
    }
    eye_ = point;
    last_point_ = travelled_ += length;
    return travelled_ < sight_;
}

void Foresight::MindLimit(double speed_limit) {
    safe_speed_ = std::min(safe_speed_, EasedSpeed(last_point_, speed_limit));
}

// A line that the front sensor has reached is the sensor's business.
void Foresight::MindSignal(const RoadSignal* signal, double offset) {
    const double distance = last_point_ + offset - FrontSensor::kReach;
    if (distance > 0 && signal && signal->SaysStop())
        safe_speed_ = std::min(safe_speed_, EasedSpeed(distance - kCreep, kCreep));
}

}  // namespace fw
