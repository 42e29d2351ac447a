#include "engine/physics/physics_world.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/physics/body_proxy.h"
#include "engine/physics/collider_proxy.h"
#include "engine/physics/joint_proxy.h"
#include "engine/physics/physics.h"

namespace fw {
namespace {

// Bullet's pools fall back on the heap; its own sizes would reserve several megabytes.
constexpr int kPooledPairs = 256;
// The solver stops early once no impulse changes by more than the root of this.
constexpr double kSolverResidual = 1e-8;
// In half its own size: how far the box of a moving thing reaches ahead, so that it is seldom sorted anew.
constexpr double kBoundsAhead = 1.5;

bool MayTrigger(const ColliderProxy& a, const ColliderProxy& b) {
    return a.Body() != b.Body() && (a.IsTrigger() || b.IsTrigger()) && a.IsConvex() && b.IsConvex();
}

bool MayCollide(const BodyProxy& body, const btCollisionObject& other) {
    if (const BodyProxy* other_body = BodyProxy::Of(other)) return body.IsDynamic() || other_body->IsDynamic();
    const ColliderProxy& collider = *ColliderProxy::Of(other);
    return body.IsDynamic() && !collider.Body() && !collider.IsTrigger();
}

// Keeps two kinds of pair: a body with a solid, and a trigger with a collider.
class PairFilter final : public btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        if (!(first->m_collisionFilterGroup & second->m_collisionFilterMask)) return false;
        const auto& a = *static_cast<const btCollisionObject*>(first->m_clientObject);
        const auto& b = *static_cast<const btCollisionObject*>(second->m_clientObject);
        if (const BodyProxy* body = BodyProxy::Of(a)) return MayCollide(*body, b);
        if (const BodyProxy* body = BodyProxy::Of(b)) return MayCollide(*body, a);
        return MayTrigger(*ColliderProxy::Of(a), *ColliderProxy::Of(b));
    }
};

// The parts of one body may lie on different layers.
bool DoPartsMeet(const btCollisionShape* first, const btCollisionShape* second) {
    const ColliderProxy* a = ColliderProxy::Of(*first);
    const ColliderProxy* b = ColliderProxy::Of(*second);
    return !a || !b || DoLayersMeet(a->Layer(), b->Layer());
}

// The solver gives such a contact the softness of a free body of that mass, so that what runs into it keeps the share
// of its speed that a knock would leave it; and it does not push an overlap apart, which would throw what it meets.
bool SoftenYieldingContact(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                           const btCollisionObjectWrapper* second, int, int) {
    for (const btCollisionObjectWrapper* side : {first, second}) {
        const BodyProxy* body = BodyProxy::Of(*side->getCollisionObject());
        if (!body || !body->IsYielding()) continue;
        point.m_contactPointFlags |= BT_CONTACT_FLAG_HAS_CONTACT_CFM | BT_CONTACT_FLAG_HAS_CONTACT_ERP;
        point.m_contactCFM =
            btScalar(The<PhysicsWorld>().Simulation().getSolverInfo().m_timeStep / body->Source().Mass());
        point.m_contactERP = 0;
    }
    return false;
}

// One bare step: the proxies apply gravity, move kinematic bodies and interpolate.
class SteppedWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    using btDiscreteDynamicsWorld::internalSingleStepSimulation;
};

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPooledPairs;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledPairs;
    return info;
}

// Scenery comes in order along the roads, and a search tree that is filled in order degenerates into a list.
void Shuffle(std::vector<Handle<Collider>>& colliders) {
    Random random;
    for (int i = static_cast<int>(colliders.size()); i > 1; --i)
        std::swap(colliders[i - 1], colliders[random.Int(0, i)]);
}

}  // namespace

struct PhysicsWorld::Bullet {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    PairFilter filter;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    SteppedWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

PhysicsWorld::PhysicsWorld() : bullet_(std::make_unique<Bullet>()) {
    layers_met_.fill(kAllLayers);
    bullet_->broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&bullet_->filter);
    bullet_->world.getSolverInfo().m_leastSquaresResidualThreshold = kSolverResidual;
    bullet_->broadphase.setVelocityPrediction(kBoundsAhead);
    gCompoundChildShapePairCallback = DoPartsMeet;
    gContactAddedCallback = SoftenYieldingContact;
}

PhysicsWorld::~PhysicsWorld() = default;

btDiscreteDynamicsWorld& PhysicsWorld::Simulation() const { return bullet_->world; }

void PhysicsWorld::SetLayersMeet(int a, int b, bool meet) {
    for (const auto& [layer, other] : {std::pair{a, b}, std::pair{b, a}})
        layers_met_[layer] = meet ? layers_met_[layer] | LayerBit(other) : layers_met_[layer] & ~LayerBit(other);
}

void PhysicsWorld::Run(Phase phase) {
    switch (phase) {
        case Phase::kBeforeSteps: return Show(1);
        case Phase::kStep: return Step(DeltaTime());
        case Phase::kAfterSteps: return Show(The<Clock>().StepFraction());
        default: return;
    }
}

void PhysicsWorld::Show(double fraction) {
    AdoptObjectPoses();
    for (BodyProxy* body : bodies_) body->Show(fraction);
}

void PhysicsWorld::AdoptObjectPoses() {
    ApplyChanges();
    for (BodyProxy* body : bodies_)
        if (body->IsDynamic()) body->AdoptObjectPose();
    EngageJoints();
}

void PhysicsWorld::EngageJoints() {
    // Putting one trailer on its hitch moves the hitch of the next.
    bool moved = true;
    for (std::size_t pass = 0; moved && pass < joints_.size(); ++pass) {
        moved = false;
        for (JointProxy* joint : joints_) moved |= joint->Engage();
    }
}

void PhysicsWorld::Step(double dt) {
    for (BodyProxy* body : bodies_) body->FollowObject(dt);
    ApplyChanges();
    EngageJoints();

    for (BodyProxy* body : bodies_) body->BeginStep(dt);
    bullet_->world.getSolverInfo().m_timeStep = dt;
    bullet_->world.internalSingleStepSimulation(dt);
    for (BodyProxy* body : bodies_) body->EndStep();

    touches_.Gather(bullet_->world);
    touches_.Report();
    // The next OnStep must find the bodies where the events have put them.
    AdoptObjectPoses();
}

void PhysicsWorld::NoteChange(Collider& collider) {
    changed_colliders_.emplace_back(collider);
    has_changes_ = true;
}

void PhysicsWorld::NoteChange(BodyProxy& body) {
    Remove(body);
    has_changes_ = true;
}

void PhysicsWorld::ApplyNotedChanges() {
    Shuffle(changed_colliders_);
    for (const Collider* collider : changed_colliders_)
        if (ColliderProxy* proxy = ColliderProxy::Of(collider)) proxy->ApplyChange();
    changed_colliders_.clear();
    has_changes_ = false;
    for (BodyProxy* body : bodies_) body->ApplyChange();
}

void PhysicsWorld::Insert(ColliderProxy& collider) {
    btVector3 min, max;
    const btCollisionShape& shape = *collider.getCollisionShape();
    shape.getAabb(collider.getWorldTransform(), min, max);
    collider.setBroadphaseHandle(
        bullet_->broadphase.createProxy(min, max, shape.getShapeType(), static_cast<btCollisionObject*>(&collider),
                                        static_cast<int>(LayerBit(collider.Layer())),
                                        static_cast<int>(LayersMetBy(collider.Layer())), &bullet_->dispatcher));
}

void PhysicsWorld::UpdateBounds(ColliderProxy& collider) { bullet_->world.updateSingleAabb(&collider); }

void PhysicsWorld::Remove(ColliderProxy& collider) {
    if (!collider.getBroadphaseHandle()) return;
    bullet_->broadphase.destroyProxy(collider.getBroadphaseHandle(), &bullet_->dispatcher);
    collider.setBroadphaseHandle(nullptr);
}

void PhysicsWorld::Delist(BodyProxy& body) {
    Remove(body);
    std::erase(bodies_, &body);
}

void PhysicsWorld::Insert(BodyProxy& body, LayerMask layers, LayerMask meets) {
    bullet_->world.addRigidBody(&body, static_cast<int>(layers), static_cast<int>(meets));
}

void PhysicsWorld::Remove(BodyProxy& body) {
    for (JointProxy* joint : joints_) joint->ReleaseIfHolding(body);
    if (body.isInWorld()) bullet_->world.removeRigidBody(&body);
}

void PhysicsWorld::ForgetContacts(BodyProxy& body) {
    if (body.isInWorld())
        bullet_->world.getPairCache()->cleanProxyFromPairs(body.getBroadphaseHandle(), &bullet_->dispatcher);
}

}  // namespace fw
