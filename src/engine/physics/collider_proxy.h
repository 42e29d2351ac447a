#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/physics/bullet.h"
#include "engine/physics/collider.h"

namespace fw {

class BodyProxy;
class PhysicsWorld;

// A live collider as Bullet sees it. It is in the broadphase alone and on none of the world's lists, which Bullet
// walks every step: that is why scenery costs nothing. A body's solid parts also lend their shapes to its compound.
class ColliderProxy final : public btCollisionObject {
public:
    explicit ColliderProxy(Collider& collider);
    ~ColliderProxy() override;

    // Null unless the collider is live.
    static ColliderProxy* Of(const Collider* collider) { return collider ? collider->proxy_.get() : nullptr; }
    // Null for a body.
    static const ColliderProxy* Of(const btCollisionObject& object) { return Of(*object.getCollisionShape()); }
    static const ColliderProxy* Of(const btCollisionShape& shape) {
        return static_cast<const ColliderProxy*>(shape.getUserPointer());
    }

    Collider& Source() const { return collider_; }
    BodyProxy* Body() const { return body_; }
    bool IsTrigger() const { return collider_.IsTrigger(); }
    bool IsConvex() const { return shape_->isConvex(); }
    int Layer() const { return layer_; }
    // Differs for each time that a collider has come alive.
    std::uint32_t Serial() const { return serial_; }
    const btTransform& OffsetInBody() const { return offset_; }

    // Queues it for ApplyChange.
    void NoteChange();
    void ApplyChange();
    // Leaves the broadphase and its body, until the next ApplyChange.
    void Withdraw();

    // For a part of a body: takes over what the game changed between its object and the body's.
    void FollowObject();
    void FollowBody(const btTransform& body_origin);

private:
    struct Mounting {
        Pose pose;
        Vec3 scale;
    };

    // Empty once the object is no longer below the body's.
    std::optional<Mounting> FindMounting() const;
    void MakeShape(const Vec3& scale);

    PhysicsWorld& world_;
    Collider& collider_;
    std::unique_ptr<btCollisionShape> shape_;
    BodyProxy* body_ = nullptr;
    Mounting mounting_{};
    btTransform offset_;
    std::uint32_t serial_;
    int layer_ = 0;
    bool changed_ = false;
};

bool ConvexShapesOverlap(const btCollisionShape& a, const btTransform& a_place, const btCollisionShape& b,
                         const btTransform& b_place);

}  // namespace fw
