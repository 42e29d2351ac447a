/*
 * Finds which colliders touch after a step and turns the differences from the step before into
 * events. Gather moves the current lists to the earlier ones, refills them from Bullet's pairs and
 * manifolds and sorts them; Report then compares old and new by binary search, which relies on
 * that sorting. Gather must run once per step and before Report, or starts and ends would be lost.
 * Hooks may change the scene during a report, so touches are checked again before they are told.
 */
#include "engine/physics/touches.h"

#include "engine/physics/body_proxy.h"
#include "engine/physics/collider_proxy.h"
#include "engine/scene/object.h"

namespace fw {
namespace {

constexpr double kTouchingGap = 0.01;  // m
constexpr std::size_t kMostContactPoints = 4;

// The older serial fills the upper 32 bits: serials 2 and 5 give 2 * 2^32 + 5. The arguments must
// be in order, or one pair would have two keys.
std::uint64_t KeyOf(const ColliderProxy& older, const ColliderProxy& newer) {
    return std::uint64_t{older.Serial()} << 32 | newer.Serial();
}

void Tell(const Collider* collider, auto hook, auto&... event) {
    const ColliderProxy* proxy = ColliderProxy::Of(collider);
    if (!proxy) return;
    Object* own = &collider->Owner();
    Object* body = proxy->Body() ? &proxy->Body()->Source().Owner() : nullptr;
    // When the collider sits on the body's own object, that object is told only once. The inner
    // loop goes by index and reads the size anew each time, because a hook may add or remove
    // components.
    for (Object* object : {own, body == own ? nullptr : body})
        for (std::size_t i = 0; object && i < object->Components().size(); ++i)
            (*object->Components()[i].*hook)(event...);
}

void TellBoth(Collider& a, Collider& b, void (Component::*hook)(Collider&)) {
    Tell(&a, hook, b);
    Tell(&b, hook, a);
}

const ColliderProxy* ColliderAt(const btCollisionObject& object, int child_index) {
    const BodyProxy* body = BodyProxy::Of(object);
    return body ? body->SolidPart(child_index) : ColliderProxy::Of(object);
}

Vec3 VelocityBeforeStep(const ColliderProxy& collider, const Vec3& point) {
    return collider.Body() ? collider.Body()->VelocityBeforeStep(point) : Vec3{};
}

}  // namespace

Touches::Touch::Touch(const ColliderProxy& older, const ColliderProxy& newer)
    : key(KeyOf(older, newer)), a(older.Source()), b(newer.Source()) {}

// Both colliders must still have proxies with the same serials as when the touch was recorded, so
// a replaced proxy does not pass for the old one.
bool Touches::Touch::IsIntact() const {
    const ColliderProxy* older = ColliderProxy::Of(a.get());
    const ColliderProxy* newer = ColliderProxy::Of(b.get());
    return older && newer && KeyOf(*older, *newer) == key;
}

void Touches::Gather(btCollisionWorld& world) {
    overlaps_.swap(earlier_overlaps_);
    overlaps_.clear();
    GatherOverlaps(*world.getPairCache());
    std::sort(overlaps_.begin(), overlaps_.end());

    contacts_.swap(earlier_contacts_);
    contacts_.clear();
    btDispatcher& dispatcher = *world.getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) GatherContacts(*dispatcher.getManifoldByIndexInternal(i));
    std::sort(contacts_.begin(), contacts_.end());
}

void Touches::GatherOverlaps(btOverlappingPairCache& pairs) {
    for (int i = 0; i < pairs.getNumOverlappingPairs(); ++i) {
        const btBroadphaseProxy& first = *pairs.getOverlappingPairArray()[i].m_pProxy0;
        const btBroadphaseProxy& second = *pairs.getOverlappingPairArray()[i].m_pProxy1;
        const ColliderProxy* a = ColliderProxy::Of(*static_cast<btCollisionObject*>(first.m_clientObject));
        const ColliderProxy* b = ColliderProxy::Of(*static_cast<btCollisionObject*>(second.m_clientObject));
        // Pairs of a body with a solid are left to GatherContacts. The pair cache may also keep
        // pairs whose boxes have parted, and this cheap test drops them before the exact one.
        if (!a || !b || !TestAabbAgainstAabb2(first.m_aabbMin, first.m_aabbMax, second.m_aabbMin, second.m_aabbMax))
            continue;
        if (a->Serial() > b->Serial()) std::swap(a, b);
        if (ConvexShapesOverlap(*a->getCollisionShape(), a->getWorldTransform(), *b->getCollisionShape(),
                                b->getWorldTransform()))
            overlaps_.emplace_back(*a, *b);
    }
}

void Touches::GatherContacts(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& found = manifold.getContactPoint(i);
        const ColliderProxy* a = ColliderAt(*manifold.getBody0(), found.m_index0);
        const ColliderProxy* b = ColliderAt(*manifold.getBody1(), found.m_index1);
        // Bullet keeps contact points that are slightly apart. A gap of 0.015 m counts only if the
        // solver applied an impulse there, one of 0.005 m in any case.
        if (!a || !b || (found.getDistance() > kTouchingGap && found.getAppliedImpulse() <= 0)) continue;

        ContactPoint point{FromBullet(found.getPositionWorldOnB()), FromBullet(found.m_normalWorldOnB)};
        // Bullet's normal points from its second object to its first. Turning it along with the
        // swap makes it point towards the older collider in every touch.
        if (a->Serial() > b->Serial()) {
            std::swap(a, b);
            point.normal = -point.normal;
        }
        Touch& touch = contacts_.emplace_back(*a, *b);
        touch.point = point;
        // The solver has already changed the velocities by now, so the speed of the impact must
        // come from before the step.
        touch.relative_velocity = VelocityBeforeStep(*b, point.point) - VelocityBeforeStep(*a, point.point);
    }
}

void Touches::Report() const {
    ReportOverlaps();
    ReportContacts();
}

void Touches::ReportOverlaps() const {
    for (const Touch& touch : earlier_overlaps_)
        if (!std::binary_search(overlaps_.begin(), overlaps_.end(), touch) && touch.IsIntact())
            TellBoth(*touch.a, *touch.b, &Component::OnTriggerExit);
    for (const Touch& touch : overlaps_)
        if (!std::binary_search(earlier_overlaps_.begin(), earlier_overlaps_.end(), touch) && touch.IsIntact())
            TellBoth(*touch.a, *touch.b, &Component::OnTriggerEnter);
}

void Touches::ReportContacts() const {
    for (auto touch = earlier_contacts_.begin(); touch != earlier_contacts_.end();) {
        // There is no IsIntact here: if one collider is gone, the other must still hear of the
        // end, and Tell checks each side by itself.
        if (!std::binary_search(contacts_.begin(), contacts_.end(), *touch))
            for (const Collider* side : {touch->a, touch->b}) Tell(side, &Component::OnContactEnd);
        // A pair has one entry per contact point, side by side after sorting. Jumping past its
        // equals reports the pair once.
        touch = std::upper_bound(touch, earlier_contacts_.end(), *touch);
    }
    for (auto touch = contacts_.begin(); touch != contacts_.end();) {
        const auto next = std::upper_bound(touch, contacts_.end(), *touch);
        if (touch->IsIntact()) ReportContact({touch, next});
        touch = next;
    }
}

void Touches::ReportContact(std::span<const Touch> points) const {
    const Touch& touch = points.front();
    const bool goes_on = std::binary_search(earlier_contacts_.begin(), earlier_contacts_.end(), touch);
    const auto tell = [&](Collider& own, Collider& other, double side) {
        std::array<ContactPoint, kMostContactPoints> felt;
        const std::size_t count = std::min(points.size(), felt.size());
        for (std::size_t i = 0; i < count; ++i) felt[i] = {points[i].point.point, points[i].point.normal * side};
        const Contact contact{own, other, touch.relative_velocity * side, {felt.data(), count}};
        Tell(&own, goes_on ? &Component::OnContactStay : &Component::OnContact, contact);
    };
    tell(*touch.a, *touch.b, 1);
    // The sign turns the normal and the velocity round, so that each side gets a normal towards
    // itself and the other's velocity relative to its own.
    tell(*touch.b, *touch.a, -1);
}

}  // namespace fw
