/*
 * Keeps a live collider's Bullet object in step with its game object. ApplyChange takes it out,
 * builds its shape anew, joins it to a live body if the shape is convex, and inserts it again.
 * After that FollowObject looks for changes between the collider's object and the body's, and
 * FollowBody places the part from the body's pose.
 */
#include "engine/physics/collider_proxy.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/body_proxy.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"

namespace fw {

ColliderProxy::ColliderProxy(Collider& collider)
    : world_(The<PhysicsWorld>()), collider_(collider), serial_(world_.NextSerial()) {
    setActivationState(ISLAND_SLEEPING);
}

ColliderProxy::~ColliderProxy() { Withdraw(); }

void ColliderProxy::NoteChange() {
    // The flag lets a collider into the world's queue once, however often it changes before
    // ApplyChange.
    if (!std::exchange(changed_, true)) world_.NoteChange(collider_);
}

void ColliderProxy::ApplyChange() {
    if (!std::exchange(changed_, false)) return;
    Withdraw();
    const Object& object = collider_.Owner();
    layer_ = object.Layer();
    setFriction((collider_.Material() ? *collider_.Material() : SurfaceMaterial{}).friction);
    setWorldTransform(ToBullet(Pose{object.TransformPoint(collider_.Center()), object.Rotation()}));
    MakeShape(object.WorldScale());

    if (RigidBody* body = IsConvex() ? collider_.Body() : nullptr; body && body->IsLive()) {
        body_ = &BodyProxy::Of(*body);
        // This always has a value here, since Body() found the body at or above the collider's
        // object.
        mounting_ = *FindMounting();
        offset_ = ToBullet(mounting_.pose);
        body_->AddPart(*this);
    }
    world_.Insert(*this);
}

void ColliderProxy::Withdraw() {
    if (body_) std::exchange(body_, nullptr)->RemovePart(*this);
    world_.Remove(*this);
}

void ColliderProxy::MakeShape(const Vec3& scale) {
    shape_ = collider_.MakeShape(scale);
    shape_->setUserPointer(this);
    setCollisionShape(shape_.get());
}

// From local poses, which stay exactly the same while the body moves.
std::optional<ColliderProxy::Mounting> ColliderProxy::FindMounting() const {
    const Object& top = body_->Source().Owner();
    // Walks up from the collider to the body's object. A centre at (1, 0, 0) on an object of scale
    // 2 at (0, 3, 0) becomes (2, 3, 0); a body's object of scale 2 then makes it (4, 6, 0), with a
    // total scale of 4.
    Mounting mounting{{collider_.Center()}, {1, 1, 1}};
    for (const Object* object = &collider_.Owner(); object != &top; object = object->Parent()) {
        if (!object) return std::nullopt;
        mounting.pose.position *= object->LocalScale();
        mounting = {object->LocalPose() * mounting.pose, object->LocalScale() * mounting.scale};
    }
    mounting.pose.position *= top.WorldScale();
    mounting.scale *= top.WorldScale();
    return mounting;
}

void ColliderProxy::FollowObject() {
    const std::optional<Mounting> now = FindMounting();
    if (!now || now->scale != mounting_.scale || collider_.Owner().Layer() != layer_) return NoteChange();
    if (now->pose.position == mounting_.pose.position && now->pose.rotation == mounting_.pose.rotation) return;
    // A solid part's place is also stored in the compound, which has to be rebuilt. A trigger
    // isn't in there, so a new offset is enough, and the next FollowBody uses it.
    if (!IsTrigger()) return NoteChange();
    mounting_ = *now;
    offset_ = ToBullet(mounting_.pose);
}

void ColliderProxy::FollowBody(const btTransform& body_origin) {
    setWorldTransform(body_origin * offset_);
    world_.UpdateBounds(*this);
}

bool ConvexShapesOverlap(const btCollisionShape& a, const btTransform& a_place, const btCollisionShape& b,
                         const btTransform& b_place) {
    // The distance is between the shapes' cores, each of which is smaller by its margin.
    btGjkEpaSolver2::sResults cores;
    const bool apart = btGjkEpaSolver2::Distance(static_cast<const btConvexShape*>(&a), a_place,
                                                 static_cast<const btConvexShape*>(&b), b_place, {1, 0, 0}, cores);
    return !apart || cores.distance <= a.getMargin() + b.getMargin();
}

}  // namespace fw
