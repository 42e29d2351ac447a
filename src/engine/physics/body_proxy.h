#pragma once

#include <vector>

#include "engine/physics/bullet.h"
#include "engine/physics/rigid_body.h"

namespace fw {

class ColliderProxy;
class PhysicsWorld;

// A body as Bullet sees it, and the traffic of poses between it and its object. Bullet's transform is that of the
// centre of mass; the poses here are those of the object.
class BodyProxy final : public btRigidBody {
public:
    explicit BodyProxy(RigidBody& body);

    static BodyProxy& Of(const RigidBody& body) { return *body.proxy_; }
    // Null for a collider.
    static const BodyProxy* Of(const btCollisionObject& object) {
        return static_cast<const BodyProxy*>(btRigidBody::upcast(&object));
    }

    RigidBody& Source() const { return body_; }
    bool IsDynamic() const { return !body_.kinematic_ && body_.frozen_ != Freeze::kAll; }
    bool IsYielding() const { return body_.kinematic_ && body_.yielding_; }
    const Pose& TruePose() const { return pose_; }
    bool WasTeleported() const { return teleported_; }  // since the last step
    // The collider behind a child of the compound shape; null if there is no such child.
    const ColliderProxy* SolidPart(int index) const;
    Vec3 VelocityBeforeStep(const Vec3& point) const;

    void Enable();
    void Disable();
    void AddPart(ColliderProxy& part);
    void RemovePart(ColliderProxy& part);
    // Mass, kind or shape changed: the body leaves the simulation, and ApplyChange brings it back.
    void NoteChange();
    void ApplyChange();
    void MoveCenterOfMass();
    // Comes to rest before it turns from dynamic to kinematic or back.
    void PrepareSwitch();
    void Stop();
    void Teleport(const Pose& pose);

    // Teleports if the game has moved the object since it was last shown.
    void AdoptObjectPose();
    // Takes over all that the game has changed.
    void FollowObject(double dt);
    void BeginStep(double dt);
    void EndStep();
    // Stands the object so far between the last two steps.
    void Show(double fraction);

private:
    btTransform PlaceInCompound(const ColliderProxy& part) const;
    void BuildShape();
    void ApplyMass();
    btVector3 InertiaOfBounds() const;
    void MoveKinematically(double dt);
    void SetPose(const Pose& pose);
    void PlaceParts();

    RigidBody& body_;
    PhysicsWorld* world_ = nullptr;  // while live
    btCompoundShape compound_{/*enableDynamicAabbTree=*/false};
    std::vector<ColliderProxy*> parts_;
    Pose pose_;
    Pose previous_pose_;
    Pose shown_pose_;
    Vec3 velocity_before_step_{};
    Vec3 spin_before_step_{};
    bool changed_ = false;
    bool teleported_ = false;
};

}  // namespace fw
