#include "engine/physics/wheel_collider.h"

#include "engine/core/clock.h"
#include "engine/core/error.h"
#include "engine/physics/rigid_body.h"

namespace fw {
namespace {

constexpr double kSag = 0.12;      // metres by which the spring gives under its own share of the weight
constexpr double kHeadroom = 0.4;  // the ray starts this far above the hub, so that it finds a kerb
constexpr double kDampingRatio = 0.55;
constexpr double kSlipCured = 0.5;  // in one step; more would make the wheels of a body fight each other

}  // namespace

void WheelCollider::OnCreate() {
    body_ = Owner().GetInParents<RigidBody>();
    if (!body_) throw Error("The wheel \"{}\" has no body", Owner().Path());
}

void WheelCollider::OnStep() {
    const Vec3 hub = Owner().Position(), up = Owner().Up();
    const std::optional<RayHit> ground = FindGround(hub + up * kHeadroom, -up);
    if (!ground) return;

    const Vec3 velocity = body_->PointVelocity(hub);
    const double load = LoadAt(*ground, velocity);
    body_->AddForceAtPosition(ground->normal * load, hub);
    body_->AddForceAtPosition(TyreForce(*ground, velocity, load), ground->point);
}

// The ray is most of a wheel's cost, so close to where it last hit, the ground is taken to be the same plane.
std::optional<RayHit> WheelCollider::FindGround(const Vec3& origin, const Vec3& down) {
    constexpr double kFlatWithin = 1.2;  // metres
    constexpr double kUpright = 0.9;     // cosine
    const double reach = kHeadroom + radius_ + kSag;
    if (last_found_ && -glm::dot(down, last_found_->normal) > kUpright) {
        RayHit ground = *last_found_;
        ground.distance = glm::dot(ground.point - origin, ground.normal) / glm::dot(down, ground.normal);
        ground.point = origin + down * ground.distance;
        const bool is_in_reach = ground.distance > 0 && ground.distance < reach;
        if (is_in_reach && glm::distance(ground.point, last_found_->point) < kFlatWithin) return ground;
    }
    return last_found_ = Raycast(origin, down, reach, ground_);
}

double WheelCollider::LoadAt(const RayHit& ground, const Vec3& hub_velocity) const {
    const double stiffness = kGravity / kSag;  // for each kg
    const double compression = kHeadroom + radius_ + kSag - ground.distance;
    const double damping = 2 * kDampingRatio * std::sqrt(stiffness) * glm::dot(hub_velocity, ground.normal);
    return carried_ * std::max(0.0, stiffness * compression - damping);
}

Vec3 WheelCollider::TyreForce(const RayHit& ground, const Vec3& hub_velocity, double load) const {
    const Vec3 across = Normalized(glm::cross(ground.normal, Owner().Rotation() * Yaw(steer_angle) * kForward));
    const Vec3 along = glm::cross(across, ground.normal);
    const auto to_halt = [&](const Vec3& way) {
        return -glm::dot(hub_velocity, way) * carried_ * kSlipCured / DeltaTime();
    };
    const auto at_most = [](double force, double most) { return Clamp(force, -most, most); };

    const double rolling = motor_torque / radius_ + at_most(to_halt(along), brake_torque / radius_);
    return along * at_most(rolling, forward_grip * load) + across * at_most(to_halt(across), sideways_grip * load);
}

}  // namespace fw
