/*
 * Answers casts and overlap questions directly from Bullet's broadphase, between steps of the
 * simulation. Cast and Overlap pass themselves to it as callbacks: a candidate goes through
 * Filter, then through an exact test of its shape, and Cast keeps the nearest hit while Overlap
 * collects the matches. Both reach the broadphase through CurrentBroadphase, which applies the
 * noted changes first, so that an answer reflects them. An object of either class holds the state
 * of one question and is run once.
 */
#include "engine/physics/physics.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/collider_proxy.h"
#include "engine/physics/physics_world.h"

namespace fw {
namespace {

// For a cast up to this long, such as a wheel's, the box around it is the quicker thing to search with.
constexpr double kShortCast = 3;  // m

struct Filter {
    LayerMask layers;
    Triggers triggers;

    // Null for what the question is not about.
    const ColliderProxy* Pass(const btBroadphaseProxy& candidate) const {
        // PhysicsWorld::Insert files a collider with its own layer's bit as the group, so this
        // settles the layer before the object itself is looked at.
        if (!(static_cast<LayerMask>(candidate.m_collisionFilterGroup) & layers)) return nullptr;
        const ColliderProxy* collider = ColliderProxy::Of(*static_cast<btCollisionObject*>(candidate.m_clientObject));
        return collider && (triggers == Triggers::kInclude || !collider->IsTrigger()) ? collider : nullptr;
    }
};

btBroadphaseInterface& CurrentBroadphase() {
    PhysicsWorld& world = The<PhysicsWorld>();
    world.ApplyChanges();
    return *world.Simulation().getBroadphase();
}

// Bullet finds a ray's hit on a box by iteration, which is too rough for a wheel on a large one.
std::optional<RayHit> HitBox(const ColliderProxy& box, const btVector3& origin, const btVector3& direction) {
    const btTransform& place = box.getWorldTransform();
    const btVector3 half = static_cast<const btBoxShape*>(box.getCollisionShape())->getHalfExtentsWithMargin();
    const btVector3 start = place.invXform(origin);
    // A vector times a matrix multiplies by the transpose, which for a rotation is the inverse:
    // this turns the direction into the box's space.
    const btVector3 along = direction * place.getBasis();
    // The ray is inside the box between its last entry and its first exit over the three axes.
    // With a half size of 1, a start at -3 and a direction of +1, an axis gives an entry at 2 and
    // an exit at 4.
    double enter = -INFINITY;
    double leave = INFINITY;
    int face = 0;
    for (int axis = 0; axis < 3; ++axis) {
        // The side is the one the ray heads for. Where the direction is zero the divisions give
        // infinities: a start between the two planes leaves both limits alone, and one outside
        // them ends in a miss.
        const double side = std::copysign(half[axis], along[axis]);
        const double near = (-side - start[axis]) / along[axis];
        if (near > enter) enter = near, face = axis;
        leave = std::min(leave, (side - start[axis]) / along[axis]);
    }
    // A negative entry means that the ray starts inside the box or past it. The length of the ray
    // is not checked here; process does that.
    if (enter < 0 || enter > leave) return std::nullopt;
    return RayHit{FromBullet(origin + direction * enter),
                  FromBullet(place.getBasis().getColumn(face)) * -Sign(along[face]), enter};
}

// A mesh's tree is searched much faster with a box than with a ray, and a short ray's box holds little else.
std::optional<RayHit> HitMesh(const ColliderProxy& collider, const btVector3& from, const btVector3& to) {
    struct Nearest final : btTriangleRaycastCallback {
        using btTriangleRaycastCallback::btTriangleRaycastCallback;
        // Bullet reports a triangle only when it is hit before m_hitFraction, and the fraction
        // returned becomes the new limit. The last normal stored therefore belongs to the nearest
        // triangle.
        btScalar reportHit(const btVector3& hit_normal, btScalar fraction, int, int) override {
            normal = hit_normal;
            return fraction;
        }
        std::optional<btVector3> normal;
    };
    const btTransform& place = collider.getWorldTransform();
    Nearest nearest(place.invXform(from), place.invXform(to));
    const btVector3 middle = nearest.m_from.lerp(nearest.m_to, 0.5);
    const btVector3 half = (nearest.m_to - middle).absolute();
    static_cast<const btConcaveShape*>(collider.getCollisionShape())
        ->processAllTriangles(&nearest, middle - half, middle + half);
    if (!nearest.normal) return std::nullopt;
    return RayHit{FromBullet(from.lerp(to, nearest.m_hitFraction)), FromBullet(place.getBasis() * *nearest.normal),
                  nearest.m_hitFraction * from.distance(to)};
}

// Keeps the nearest hit of a ray, or of a sphere along it, among what the broadphase offers.
class Cast final : public btBroadphaseRayCallback {
public:
    Cast(const Vec3& origin, double radius, const Vec3& direction, double length, Filter filter)
        : from_(ToBullet(origin)), direction_(ToBullet(direction)), radius_(radius), length_(length), filter_(filter) {
        for (int axis = 0; axis < 3; ++axis) {
            // The broadphase's ray test reads these base class fields, so they must be filled
            // before Run. A huge number stands in for the inverse of zero.
            m_rayDirectionInverse[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
            m_signs[axis] = direction[axis] < 0;
        }
        m_lambda_max = length;
    }

    std::optional<RayHit> Run() {
        const btVector3 reach{radius_, radius_, radius_};
        if (length_ > kShortCast) {
            // The tree is searched along a line, so the radius has to widen the boxes, or a sphere
            // would miss what it only grazes.
            CurrentBroadphase().rayTest(from_, End(), *this, -reach, reach);
        } else {
            const btVector3 middle = from_.lerp(End(), 0.5);
            const btVector3 half = (End() - middle).absolute() + reach;
            CurrentBroadphase().aabbTest(middle - half, middle + half, *this);
        }
        return nearest_;
    }

private:
    static btTransform At(const btVector3& point) { return btTransform(btMatrix3x3::getIdentity(), point); }
    btVector3 End() const { return from_ + direction_ * length_; }

    bool process(const btBroadphaseProxy* candidate) override {
        const ColliderProxy* collider = filter_.Pass(*candidate);
        if (!collider) return true;
        std::optional<RayHit> hit = Hit(*collider);
        // Candidates do not come in order of distance, so each is measured against the best so
        // far, or against the length while there is none. HitBox relies on this, as it knows no
        // end. At equal distance the later candidate wins.
        if (!hit || hit->distance > (nearest_ ? nearest_->distance : length_)) return true;
        hit->collider = &collider->Source();
        nearest_ = hit;
        return true;
    }

    std::optional<RayHit> Hit(const ColliderProxy& collider) const {
        const btCollisionShape& shape = *collider.getCollisionShape();
        // The two quick paths are for rays only and must come first. HitBox already misses when
        // the ray starts inside, so only the other convex shapes need the extra overlap test of
        // StartsIn.
        if (radius_ == 0 && shape.getShapeType() == BOX_SHAPE_PROXYTYPE) return HitBox(collider, from_, direction_);
        if (radius_ == 0 && shape.isConcave() && length_ <= kShortCast) return HitMesh(collider, from_, End());
        if (collider.IsConvex() && StartsIn(collider)) return std::nullopt;
        return radius_ == 0 ? HitWithRay(const_cast<ColliderProxy&>(collider))
                            : HitWithSphere(const_cast<ColliderProxy&>(collider));
    }

    bool StartsIn(const ColliderProxy& collider) const {
        return ConvexShapesOverlap(btSphereShape(radius_), At(from_), *collider.getCollisionShape(),
                                   collider.getWorldTransform());
    }

    std::optional<RayHit> HitWithRay(ColliderProxy& collider) const {
        btCollisionWorld::ClosestRayResultCallback result(from_, End());
        btCollisionWorld::rayTestSingle(At(from_), At(End()), &collider, collider.getCollisionShape(),
                                        collider.getWorldTransform(), result);
        return HitOf(result);
    }

    std::optional<RayHit> HitWithSphere(ColliderProxy& collider) const {
        const btSphereShape sphere(radius_);
        btCollisionWorld::ClosestConvexResultCallback result(from_, End());
        btCollisionWorld::objectQuerySingle(&sphere, At(from_), At(End()), &collider, collider.getCollisionShape(),
                                            collider.getWorldTransform(), result, /*allowedPenetration=*/0);
        return HitOf(result);
    }

    std::optional<RayHit> HitOf(const auto& result) const {
        if (!result.hasHit()) return std::nullopt;
        // A fraction of 0.25 over a length of 8 m gives a distance of 2 m. For a sphere that is
        // how far its centre travels, not how far away the touched point is.
        return RayHit{FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld),
                      result.m_closestHitFraction * length_};
    }

    btVector3 from_;
    btVector3 direction_;
    double radius_;
    double length_;
    Filter filter_;
    std::optional<RayHit> nearest_;
};

// Collects the colliders that a convex shape overlaps.
class Overlap final : public btBroadphaseAabbCallback, public btTriangleCallback {
public:
    // Keeps a reference to the shape, which must outlive Run. The callers pass a temporary and
    // call Run in the same expression, which is just long enough.
    Overlap(const btConvexShape& shape, const Pose& pose, Filter filter)
        : shape_(shape), place_(ToBullet(pose)), filter_(filter) {}

    std::vector<Collider*> Run() {
        btVector3 min, max;
        shape_.getAabb(place_, min, max);
        CurrentBroadphase().aabbTest(min, max, *this);
        return std::move(found_);
    }

private:
    bool process(const btBroadphaseProxy* candidate) override {
        const ColliderProxy* collider = filter_.Pass(*candidate);
        if (collider && Overlaps(*collider)) found_.push_back(&collider->Source());
        return true;
    }

    bool Overlaps(const ColliderProxy& collider) {
        const btCollisionShape& shape = *collider.getCollisionShape();
        if (collider.IsConvex()) return ConvexShapesOverlap(shape_, place_, shape, collider.getWorldTransform());
        // The triangles come in the mesh's own space, so the shape is brought there once instead
        // of taking each triangle to the world. processTriangle reads this pose and answers
        // through touches_mesh_, which has to be cleared for each mesh.
        place_in_mesh_ = collider.getWorldTransform().inverseTimes(place_);
        btVector3 min, max;
        shape_.getAabb(place_in_mesh_, min, max);
        touches_mesh_ = false;
        static_cast<const btConcaveShape&>(shape).processAllTriangles(this, min, max);
        return touches_mesh_;
    }

    void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // Bullet gives convex shapes a collision margin by default, which would thicken the flat
        // triangle.
        triangle.setMargin(0);
        // The walk over the triangles cannot be stopped from here, but after the first touch the
        // costly test is skipped.
        touches_mesh_ =
            touches_mesh_ || ConvexShapesOverlap(shape_, place_in_mesh_, triangle, btTransform::getIdentity());
    }

    const btConvexShape& shape_;
    btTransform place_;
    Filter filter_;
    btTransform place_in_mesh_;
    bool touches_mesh_ = false;
    std::vector<Collider*> found_;
};

}  // namespace

void SetLayersMeet(int layer, LayerMask others, bool meet) {
    for (int other = 0; other < kLayerCount; ++other)
        if (others & LayerBit(other)) The<PhysicsWorld>().SetLayersMeet(layer, other, meet);
}

bool DoLayersMeet(int a, int b) { return The<PhysicsWorld>().LayersMetBy(a) & LayerBit(b); }

std::optional<RayHit> Raycast(const Vec3& origin, const Vec3& direction, double length, LayerMask layers,
                              Triggers triggers) {
    // A radius of exactly 0 selects the ray tests in Cast::Hit; even a tiny one would sweep a
    // sphere instead.
    return SphereCast(origin, 0, direction, length, layers, triggers);
}

std::optional<RayHit> SphereCast(const Vec3& origin, double radius, const Vec3& direction, double length,
                                 LayerMask layers, Triggers triggers) {
    return Cast(origin, radius, direction, length, {layers, triggers}).Run();
}

std::vector<Collider*> OverlapSphere(const Vec3& center, double radius, LayerMask layers, Triggers triggers) {
    return Overlap(btSphereShape(radius), {center}, {layers, triggers}).Run();
}

std::vector<Collider*> OverlapBox(const Pose& center, const Vec3& size, LayerMask layers, Triggers triggers) {
    // Bullet's box takes half sizes: a size of (2, 1, 4) becomes (1, 0.5, 2).
    return Overlap(btBoxShape(ToBullet(size / 2)), center, {layers, triggers}).Run();
}

}  // namespace fw
