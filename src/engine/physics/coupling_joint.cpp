/*
 * Holds a towed body to a towing one with a Bullet constraint that exists only while Engage finds
 * both bodies live and at least one dynamic. Engage makes the constraint when needed and refreshes
 * its anchor points. If the hold is new or a body was teleported, it also has CloseGap put the
 * towed body back. Release takes the constraint out of the simulation before destroying it.
 */
#include "engine/physics/coupling_joint.h"

#include "engine/physics/body_proxy.h"
#include "engine/physics/joint_proxy.h"
#include "engine/physics/physics_world.h"

namespace fw {
namespace {

constexpr double kTolerableGap = 0.01;  // m
// The constraint allows no roll at all, but a small error from the solver shouldn't count as
// misaligned.
constexpr double kTolerableRoll = 5;    // degrees

bool IsWithinLimits(const Quat& towed_in_towing) {
    const Vec3 angles = EulerAngles(towed_in_towing);
    // Measured the short way round, so 350 degrees counts as 10.
    const auto size = [](double angle) { return std::abs(DeltaAngle(0, angle)); };
    return size(angles.x) <= CouplingJoint::kPitchLimit && size(angles.y) <= CouplingJoint::kSwingLimit &&
           size(angles.z) <= kTolerableRoll;
}

}  // namespace

CouplingJoint::CouplingJoint(RigidBody& towed, const Vec3& hitch, const Vec3& pin)
    : towed_(towed), hitch_(hitch), pin_(pin) {}

CouplingJoint::~CouplingJoint() = default;

RigidBody* CouplingJoint::Towed() const { return towed_; }

void CouplingJoint::OnEnable() { proxy_ = std::make_unique<JointProxy>(*this); }

void CouplingJoint::OnDisable() { proxy_.reset(); }

JointProxy::JointProxy(const CouplingJoint& joint)
    : world_(The<PhysicsWorld>()), joint_(joint), towing_(joint.Owner().Require<RigidBody>()) {
    world_.Enlist(*this);
}

JointProxy::~JointProxy() {
    Release();
    world_.Delist(*this);
}

bool JointProxy::Engage() {
    const RigidBody* towed_body = joint_.Towed();
    if (!towing_ || !towing_->IsLive() || !towed_body || !towed_body->IsLive()) return false;
    BodyProxy& towing = BodyProxy::Of(*towing_);
    BodyProxy& towed = BodyProxy::Of(*towed_body);
    if (!towing.IsDynamic() && !towed.IsDynamic()) return false;

    const bool fresh = !constraint_;
    if (fresh) MakeConstraint(towing, towed);
    // Bullet measures anchors from the centre of mass. They are set on each call, so a centre that
    // has moved since is taken into account.
    constraint_->getFrameOffsetA().setOrigin(ToBullet(joint_.Hitch() - towing_->CenterOfMass()));
    constraint_->getFrameOffsetB().setOrigin(ToBullet(joint_.Pin() - towed_body->CenterOfMass()));
    return (fresh || towing.WasTeleported() || towed.WasTeleported()) && CloseGap(towing, towed);
}

void JointProxy::MakeConstraint(BodyProxy& towing, BodyProxy& towed) {
    // Along each body's own axes, whatever the angle between the two is now.
    const btTransform frame = btTransform::getIdentity();
    // In any other order of rotations, a rig that folds past a right angle flips over.
    constraint_ = std::make_unique<btGeneric6DofSpring2Constraint>(towing, towed, frame, frame, RO_XZY);
    // Pitch is about x and swing about y; the 0 locks roll about z.
    const btVector3 limits{Radians(CouplingJoint::kPitchLimit), Radians(CouplingJoint::kSwingLimit), 0};
    constraint_->setAngularLowerLimit(-limits);
    constraint_->setAngularUpperLimit(limits);
    world_.Simulation().addConstraint(constraint_.get(), /*disableCollisionsBetweenLinkedBodies=*/true);
    world_.ForgetContacts(towed);
}

// An angle within the limits is kept and only the position is mended; otherwise the towed body
// takes the towing one's rotation. With no rotation, a hitch at (0, 1, -3) and a pin at (0, 1, 2)
// put the towed object at (0, 0, -5). It then gets the towing body's velocity and no spin, so that
// the joint doesn't start with a jerk.
bool JointProxy::CloseGap(const BodyProxy& towing, BodyProxy& towed) const {
    const Pose& front = towing.TruePose();
    const Pose& back = towed.TruePose();
    const Vec3 hitch = front * joint_.Hitch();
    const bool aligned = IsWithinLimits(glm::conjugate(front.rotation) * back.rotation);
    if (aligned && glm::distance(hitch, back * joint_.Pin()) <= kTolerableGap) return false;

    const Quat rotation = aligned ? back.rotation : front.rotation;
    const Pose on_hitch{hitch - rotation * joint_.Pin(), rotation};
    towed.Source().Owner().SetPose(on_hitch);
    towed.Teleport(towed.Source().Owner().WorldPose());
    towed.Source().SetVelocity(towing.Source().Velocity());
    towed.Source().SetAngularVelocity({});
    return true;
}

// A constraint refers to both its bodies, so it has to go before either of them does.
void JointProxy::ReleaseIfHolding(const BodyProxy& body) {
    if (constraint_ && (&constraint_->getRigidBodyA() == &body || &constraint_->getRigidBodyB() == &body)) Release();
}

void JointProxy::Release() {
    if (constraint_) world_.Simulation().removeConstraint(constraint_.get());
    constraint_.reset();
}

}  // namespace fw
