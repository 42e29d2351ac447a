/*
 * Stores the settings of a rigid body and forwards its motion to a BodyProxy, which is the Bullet
 * body. Most setters store the value and then note a change on the proxy, while velocities and
 * forces go to Bullet at once.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/body_proxy.h"

namespace fw {

// The proxy is declared first and so is built before the mass and the other settings exist; its
// constructor must not read them.
RigidBody::RigidBody(double mass) : proxy_(std::make_unique<BodyProxy>(*this)), mass_(mass) {}

RigidBody::~RigidBody() = default;

void RigidBody::OnEnable() { proxy_->Enable(); }

void RigidBody::OnDisable() { proxy_->Disable(); }

void RigidBody::SetInertia(const Vec3& inertia) {
    inertia_ = inertia;
    proxy_->NoteChange();
}

void RigidBody::ScaleInertia(double factor) {
    // Factors add up by multiplication: scaling by 2 and then by 3 leaves 6.
    inertia_scale_ *= factor;
    proxy_->NoteChange();
}

void RigidBody::SetCenterOfMass(const Vec3& center) {
    if (std::exchange(center_of_mass_, center) != center) proxy_->MoveCenterOfMass();
}

void RigidBody::SetUseGravity(bool use_gravity) {
    if (std::exchange(use_gravity_, use_gravity) != use_gravity) proxy_->NoteChange();
}

void RigidBody::SetKinematic(bool kinematic) {
    if (kinematic == kinematic_) return;
    // Must run while the body still counts as its old kind, so it comes before the flag is
    // changed.
    proxy_->PrepareSwitch();
    kinematic_ = kinematic;
    proxy_->NoteChange();
}

void RigidBody::SetYielding(bool yielding) {
    if (std::exchange(yielding_, yielding) != yielding) proxy_->NoteChange();
}

void RigidBody::SetFrozen(Freeze frozen) {
    if (frozen == frozen_) return;
    if (frozen == Freeze::kAll) proxy_->PrepareSwitch();
    frozen_ = frozen;
    proxy_->NoteChange();
}

Vec3 RigidBody::Velocity() const { return FromBullet(proxy_->getLinearVelocity()); }

void RigidBody::SetVelocity(const Vec3& velocity) {
    if (proxy_->IsDynamic() && IsFinite(velocity)) proxy_->setLinearVelocity(ToBullet(velocity));
}

Vec3 RigidBody::AngularVelocity() const { return FromBullet(proxy_->getAngularVelocity()); }

void RigidBody::SetAngularVelocity(const Vec3& velocity) {
    if (proxy_->IsDynamic() && frozen_ == Freeze::kNothing) proxy_->setAngularVelocity(ToBullet(velocity));
}

Vec3 RigidBody::PointVelocity(const Vec3& point) const {
    // Despite its name, Bullet's function wants the offset from the centre of mass along world
    // axes. A point 3 m from the axis of a 2 rad/s spin gains 6 m/s.
    return FromBullet(proxy_->getVelocityInLocalPoint(ToBullet(point) - proxy_->getCenterOfMassPosition()));
}

void RigidBody::Stop() { proxy_->Stop(); }

void RigidBody::AddForce(const Vec3& force) { proxy_->applyCentralForce(ToBullet(force)); }

void RigidBody::AddForceAtPosition(const Vec3& force, const Vec3& point) {
    proxy_->applyForce(ToBullet(force), ToBullet(point) - proxy_->getCenterOfMassPosition());
}

void RigidBody::AddTorque(const Vec3& torque) { proxy_->applyTorque(ToBullet(torque)); }

}  // namespace fw
