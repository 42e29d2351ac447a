/*
 * Turns the settings of a collider into Bullet shapes and reports each change to its proxy. The
 * proxy exists from OnEnable to OnDisable; setters called outside that time just store their
 * value, which MakeShape or the proxy reads later. Box, sphere and capsule differ only in how they
 * bring the object's scale into their shape.
 */
#include "engine/physics/collider.h"

#include "engine/physics/collider_proxy.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"

namespace fw {

Collider::Collider(const Vec3& center) : center_(center) {}

Collider::~Collider() = default;

Collider& Collider::SetTrigger(bool trigger) {
    trigger_ = trigger;
    NoteChange();
    return *this;
}

Collider& Collider::SetMaterial(const SurfaceMaterial* material) {
    material_ = material;
    NoteChange();
    return *this;
}

Collider& Collider::SetCenter(const Vec3& center) {
    center_ = center;
    NoteChange();
    return *this;
}

// The search starts at the collider's own object and passes over disabled bodies, so a part can
// belong to one farther up.
RigidBody* Collider::Body() const {
    for (const Object* object = &Owner(); object; object = object->Parent())
        if (RigidBody* body = object->Get<RigidBody>(); body && body->IsEnabled()) return body;
    return nullptr;
}

// Pending changes are applied first, or the proxy's shape could be out of date. A collider that
// isn't live has no shape, so one is made just for this call.
Bounds Collider::WorldBounds() const {
    The<PhysicsWorld>().ApplyChanges();
    const auto stand_in = proxy_ ? nullptr : MakeShape(Owner().WorldScale());
    const btCollisionShape& shape = proxy_ ? *proxy_->getCollisionShape() : *stand_in;
    btVector3 min, max;
    shape.getAabb(ToBullet(Pose{Owner().TransformPoint(center_), Owner().Rotation()}), min, max);
    return {FromBullet(min), FromBullet(max)};
}

void Collider::NoteChange() {
    if (proxy_) proxy_->NoteChange();
}

void Collider::OnEnable() {
    WatchMoves();
    proxy_ = std::make_unique<ColliderProxy>(*this);
    NoteChange();
}

void Collider::OnDisable() { proxy_.reset(); }

void Collider::OnMoved() {
    // A body looks after its own parts.
    if (proxy_ && !proxy_->Body()) proxy_->NoteChange();
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(const Vec3& scale) const {
    return std::make_unique<btBoxShape>(ToBullet(glm::abs(size_ * scale) / 2));
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(const Vec3& scale) const {
    // A sphere can't be stretched, so the largest scale counts: radius 1 at scale (1, 3, 2) gives
    // 3.
    return std::make_unique<btSphereShape>(radius_ *
                                           std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}));
}

void CapsuleCollider::SetHeight(double height) {
    if (std::exchange(height_, height) != height) NoteChange();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(const Vec3& scale) const {
    const double radius = radius_ * std::max(std::abs(scale.x), std::abs(scale.z));
    // Bullet wants the length between the cap centres: height 2 and radius 0.5 give 1. A height
    // below twice the radius gives 0, which is a sphere.
    return std::make_unique<btCapsuleShape>(radius, std::max(height_ * std::abs(scale.y) - 2 * radius, 0.0));
}

}  // namespace fw
