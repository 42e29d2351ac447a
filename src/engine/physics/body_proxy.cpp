/*
 * Carries poses, velocities and mass between a game object and its Bullet body. Changes of shape,
 * mass or kind are only noted at first; ApplyChange then rebuilds the compound, sets the mass and
 * puts the body into the world. FollowObject takes over what the game moved, BeginStep and EndStep
 * go around a simulation step, and Show stands the object between the last two poses. Three poses
 * make this work: pose_ is the true one, previous_pose_ the start of the blend, and shown_pose_
 * what the object last had, so that any difference from it means the game moved the object.
 */
#include "engine/physics/body_proxy.h"

#include "engine/physics/collider_proxy.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"

namespace fw {
namespace {

// A kinematic body that seems to move faster than this has been put somewhere else.
constexpr double kFastestKinematicSpeed = 70;  // m/s

const btVector3 kZero{0, 0, 0};

}  // namespace

BodyProxy::BodyProxy(RigidBody& body) : btRigidBody(0, nullptr, nullptr), body_(body) {
    setCollisionShape(&compound_);
    // Without this flag, adding the body to a world would replace the gravity that ApplyMass sets.
    setFlags(BT_DISABLE_WORLD_GRAVITY);
}

const ColliderProxy* BodyProxy::SolidPart(int index) const {
    if (index < 0 || index >= compound_.getNumChildShapes()) return nullptr;
    return ColliderProxy::Of(*compound_.getChildShape(index));
}

// Adds the turning part to the velocity saved by BeginStep: with a spin of (0, 2, 0), a point 3 m
// along x from the centre of mass gains (0, 0, -6).
Vec3 BodyProxy::VelocityBeforeStep(const Vec3& point) const {
    return velocity_before_step_ + glm::cross(spin_before_step_, point - FromBullet(getCenterOfMassPosition()));
}

void BodyProxy::Enable() {
    world_ = &The<PhysicsWorld>();
    world_->Enlist(*this);
    Teleport(body_.Owner().WorldPose());
    // Colliders that came alive before this body are scenery or parts of another body; noting them
    // makes them look for their body again.
    for (const Collider* collider : body_.Owner().AllInTree<Collider>())
        if (ColliderProxy* part = ColliderProxy::Of(collider)) part->NoteChange();
    NoteChange();
}

void BodyProxy::Disable() {
    // Withdraw takes the part out of parts_ through RemovePart, which ends the loop. Each part is
    // noted first, so that it returns without this body.
    while (!parts_.empty()) {
        parts_.back()->NoteChange();
        parts_.back()->Withdraw();
    }
    std::exchange(world_, nullptr)->Delist(*this);
    // RemovePart has set this again. Left true, it would keep the next Enable from queueing the
    // body.
    changed_ = false;
}

void BodyProxy::AddPart(ColliderProxy& part) {
    parts_.push_back(&part);
    if (!part.IsTrigger()) NoteChange();
}

void BodyProxy::RemovePart(ColliderProxy& part) {
    std::erase(parts_, &part);
    NoteChange();
}

void BodyProxy::NoteChange() {
    if (world_ && !std::exchange(changed_, true)) world_->NoteChange(*this);
}

void BodyProxy::ApplyChange() {
    if (!std::exchange(changed_, false)) return;
    AdoptObjectPose();
    BuildShape();
    ApplyMass();
    // The centre of mass and the inertia may have changed, and both Bullet's transform and its
    // world inertia tensor depend on them.
    SetPose(pose_);
    PlaceParts();

    // The compound is a single object to the broadphase, so it carries the layers of all its solid
    // parts together.
    LayerMask layers = 0;
    LayerMask meets = 0;
    for (int i = 0; const ColliderProxy* part = SolidPart(i); ++i) {
        layers |= LayerBit(part->Layer());
        meets |= world_->LayersMetBy(part->Layer());
    }
    world_->Insert(*this, layers, meets);
    forceActivationState(DISABLE_DEACTIVATION);
}

void BodyProxy::MoveCenterOfMass() {
    if (!isInWorld()) return;
    for (int i = 0; const ColliderProxy* part = SolidPart(i); ++i)
        compound_.updateChildTransform(i, PlaceInCompound(*part));
    SetPose(pose_);
}

// A part 1 m above the object's origin, with the centre of mass at 0.4 m, sits at 0.6 m in the
// compound.
btTransform BodyProxy::PlaceInCompound(const ColliderProxy& part) const {
    return ToBullet(Pose{-body_.center_of_mass_}) * part.OffsetInBody();
}

void BodyProxy::BuildShape() {
    while (compound_.getNumChildShapes() > 0) compound_.removeChildShapeByIndex(compound_.getNumChildShapes() - 1);
    // Removing children leaves the old bounds and adding them only widens these, so they must
    // start afresh.
    compound_.recalculateLocalAabb();
    for (ColliderProxy* part : parts_) {
        if (part->IsTrigger()) continue;
        compound_.addChildShape(PlaceInCompound(*part), part->getCollisionShape());
        setFriction(part->getFriction());
    }
}

void BodyProxy::ApplyMass() {
    const bool turns = IsDynamic() && body_.frozen_ == Freeze::kNothing;
    const btVector3 inertia =
        (body_.inertia_ ? ToBullet(*body_.inertia_) : InertiaOfBounds()) * btScalar(body_.inertia_scale_);
    // Zero inertia is Bullet's way to say that a body can't be turned. The flags and the gravity
    // must come after this call: it marks a body of mass 0 as static, and setGravity multiplies by
    // the mass just set.
    setMassProps(IsDynamic() ? body_.mass_ : 0, turns ? inertia : kZero);
    setCollisionFlags((IsDynamic() ? CF_DYNAMIC_OBJECT : CF_KINEMATIC_OBJECT) |
                      (body_.yielding_ ? CF_CUSTOM_MATERIAL_CALLBACK : 0));
    setGravity({0, body_.use_gravity_ ? -kGravity : 0, 0});
    if (!turns) setAngularVelocity(kZero);
}

btVector3 BodyProxy::InertiaOfBounds() const {
    btVector3 inertia{body_.mass_, body_.mass_, body_.mass_};
    if (compound_.getNumChildShapes() > 0) compound_.calculateLocalInertia(body_.mass_, inertia);
    return inertia;
}

// Must run while the old kind still holds, because Show moves only a dynamic body's object to the
// true pose.
void BodyProxy::PrepareSwitch() {
    Stop();
    if (world_) Show(1);
}

void BodyProxy::Stop() {
    if (world_) AdoptObjectPose();
    previous_pose_ = pose_;
    setLinearVelocity(kZero);
    setAngularVelocity(kZero);
    clearForces();
}

void BodyProxy::Teleport(const Pose& pose) {
    previous_pose_ = pose;
    teleported_ = true;
    SetPose(pose);
    PlaceParts();
    clearForces();
    world_->ForgetContacts(*this);
    if (IsDynamic()) return Show(1);
    shown_pose_ = pose;
}

// Compares with the shown pose, not the true one: an object drawn at 0.5 between steps at 0 and 1
// still reads 0.5 if nobody moved it, and the body stays at 1.
void BodyProxy::AdoptObjectPose() {
    const Pose now = body_.Owner().WorldPose();
    const bool turned = now.rotation != shown_pose_.rotation;
    if (now.position != shown_pose_.position) return Teleport({now.position, turned ? now.rotation : pose_.rotation});
    if (!turned) return;
    // Only turned: it must not fall back to the position at which it was drawn, as a steered walker would each frame.
    previous_pose_.rotation = shown_pose_.rotation = now.rotation;
    teleported_ = true;
    SetPose({pose_.position, now.rotation});
}

void BodyProxy::FollowObject(double dt) {
    if (body_.kinematic_)
        MoveKinematically(dt);
    else
        AdoptObjectPose();
    for (ColliderProxy* part : parts_) part->FollowObject();
}

void BodyProxy::MoveKinematically(double dt) {
    const Pose now = body_.Owner().WorldPose();
    const bool still = now.position == pose_.position && now.rotation == pose_.rotation;
    // With a dt of 0.02 s the limit is 1.4 m. Beyond it, Stop teleports the body and leaves it no
    // velocity to push others with.
    if (still || glm::distance(now.position, pose_.position) > kFastestKinematicSpeed * dt) return Stop();

    const btTransform before = getWorldTransform();
    SetPose(now);
    previous_pose_ = shown_pose_ = now;
    btVector3 velocity, spin;
    btTransformUtil::calculateVelocity(before, getWorldTransform(), dt, velocity, spin);
    setLinearVelocity(velocity);
    setAngularVelocity(spin);
}

void BodyProxy::BeginStep(double dt) {
    if (IsDynamic()) {
        // A drag of 0.5 over 0.02 s keeps 0.99 of the spin. The clamp stops a large drag from
        // reversing it.
        setAngularVelocity(getAngularVelocity() * Clamp01(1 - body_.angular_drag_ * dt));
        applyGravity();
    }
    velocity_before_step_ = FromBullet(getLinearVelocity());
    spin_before_step_ = FromBullet(getAngularVelocity());
    // A yielding body enters the solver at rest; EndStep gives back the velocities saved just
    // above.
    if (IsYielding()) {
        setLinearVelocity(kZero);
        setAngularVelocity(kZero);
    }
}

void BodyProxy::EndStep() {
    teleported_ = false;
    if (IsYielding()) {
        setLinearVelocity(ToBullet(velocity_before_step_));
        setAngularVelocity(ToBullet(spin_before_step_));
    }
    clearForces();
    if (IsDynamic()) {
        previous_pose_ = pose_;
        pose_ = FromBullet(getWorldTransform());
        // Undoes the shift made in SetPose: an unturned body with its centre 0.5 m up and Bullet's
        // transform at height 2 has its object at 1.5.
        pose_.position -= pose_.rotation * body_.center_of_mass_;
        Show(1);
    }
    PlaceParts();
}

void BodyProxy::Show(double fraction) {
    if (!IsDynamic()) return;
    Object& object = body_.Owner();
    object.SetPose(fraction >= 1 ? pose_
                                 : Pose{Lerp(previous_pose_.position, pose_.position, fraction),
                                        Lerp(previous_pose_.rotation, pose_.rotation, fraction)});
    // Read back, because AdoptObjectPose compares exactly and the object may return a slightly
    // rounded pose.
    shown_pose_ = object.WorldPose();
}

void BodyProxy::SetPose(const Pose& pose) {
    pose_ = pose;
    setWorldTransform(ToBullet(Pose{pose * body_.center_of_mass_, pose.rotation}));
    setInterpolationWorldTransform(getWorldTransform());
    updateInertiaTensor();
}

void BodyProxy::PlaceParts() {
    // Offsets of parts count from the object's origin, not from the centre of mass that Bullet's
    // transform holds.
    const btTransform origin(getWorldTransform().getBasis(), ToBullet(pose_.position));
    for (ColliderProxy* part : parts_) part->FollowBody(origin);
}

}  // namespace fw
