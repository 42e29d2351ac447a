#pragma once

#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace fw {

class BodyProxy;

enum class Freeze { kNothing, kRotation, kAll };

// Gives its object mass, and the shape of the colliders at and below it.
//
// A dynamic body moves its object: inside OnStep and the physics events the object stands at its true pose, and in
// the frame hooks between the last two steps. A kinematic body follows its object, and pushes what is in its way.
// Setting the pose of the object or of a parent teleports the body, which keeps its velocity.
class RigidBody final : public Component {
public:
    explicit RigidBody(double mass = 1);
    ~RigidBody() override;

    double Mass() const { return mass_; }  // kg
    // About the body's own axes, in kg m². Until it is set, that of a box around the solid colliders.
    void SetInertia(const Vec3& inertia);
    // Multiplies the inertia, whether set or found.
    void ScaleInertia(double factor);
    // In the object's own space.
    const Vec3& CenterOfMass() const { return center_of_mass_; }
    void SetCenterOfMass(const Vec3& center);
    // The share of its spin that is lost each second.
    void SetAngularDrag(double drag) { angular_drag_ = drag; }
    void SetUseGravity(bool use_gravity);

    bool IsKinematic() const { return kinematic_; }
    // A switch either way leaves the body at rest.
    void SetKinematic(bool kinematic);
    // A yielding kinematic body still goes where its object goes, but meets dynamic bodies as a free body of its mass
    // standing still would: it takes a knock softly, carries nothing along and never pushes an overlap apart.
    bool IsYielding() const { return yielding_; }
    void SetYielding(bool yielding);
    Freeze Frozen() const { return frozen_; }
    void SetFrozen(Freeze frozen);

    // All in world space. A kinematic body reads the velocity of its object, and ignores what is set or added.
    Vec3 Velocity() const;
    void SetVelocity(const Vec3& velocity);
    Vec3 AngularVelocity() const;  // rad/s
    void SetAngularVelocity(const Vec3& velocity);
    double Speed() const { return glm::length(Velocity()); }
    Vec3 PointVelocity(const Vec3& point) const;
    // Zeroes both velocities and the forces added so far.
    void Stop();

    // These act during the next step.
    void AddForce(const Vec3& force);
    void AddForceAtPosition(const Vec3& force, const Vec3& point);
    void AddTorque(const Vec3& torque);

private:
    friend class BodyProxy;

    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<BodyProxy> proxy_;
    double mass_;
    std::optional<Vec3> inertia_;
    double inertia_scale_ = 1;
    Vec3 center_of_mass_{};
    double angular_drag_ = 0.05;
    Freeze frozen_ = Freeze::kNothing;
    bool use_gravity_ = true;
    bool kinematic_ = false;
    bool yielding_ = false;
};

}  // namespace fw
