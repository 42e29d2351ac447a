#pragma once

#include "engine/physics/physics.h"

namespace fw {

class RigidBody;

// A cheap sprung wheel for the body at or above its object, which stands where the hub is at rest. It is a ray, not
// a shape: it carries its share of the weight, keeps from sliding sideways, and drives and brakes within its grip.
class WheelCollider final : public Component {
public:
    // `carried` is the share of the body's mass that rests on it, in kg.
    WheelCollider(double radius, double carried, LayerMask ground)
        : radius_(radius), carried_(carried), ground_(ground) {}

    double motor_torque = 0;  // N m
    double brake_torque = 0;
    double steer_angle = 0;    // degrees to the right
    double forward_grip = 1;   // the most force along it, over its load
    double sideways_grip = 1;  // and across it

private:
    void OnCreate() override;
    void OnStep() override;
    std::optional<RayHit> FindGround(const Vec3& origin, const Vec3& down);
    double LoadAt(const RayHit& ground, const Vec3& hub_velocity) const;
    Vec3 TyreForce(const RayHit& ground, const Vec3& hub_velocity, double load) const;

    RigidBody* body_ = nullptr;
    double radius_;
    double carried_;
    LayerMask ground_;
    std::optional<RayHit> last_found_;
};

}  // namespace fw
