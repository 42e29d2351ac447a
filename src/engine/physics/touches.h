#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/bullet.h"
#include "engine/physics/collider.h"

namespace fw {

class ColliderProxy;

// Who touches whom from step to step, and the events that follow from it.
class Touches {
public:
    void Gather(btCollisionWorld& world);
    // The game may change anything while it hears of them.
    void Report() const;

private:
    struct Touch {
        Touch(const ColliderProxy& older, const ColliderProxy& newer);
        bool operator<(const Touch& other) const { return key < other.key; }
        // Neither collider has been disabled since.
        bool IsIntact() const;

        std::uint64_t key;
        Handle<Collider> a;
        Handle<Collider> b;
        // Of a solid contact, as `a` feels it.
        ContactPoint point{};
        Vec3 relative_velocity{};
    };

    void GatherOverlaps(btOverlappingPairCache& pairs);
    void GatherContacts(const btPersistentManifold& manifold);
    void ReportOverlaps() const;
    void ReportContacts() const;
    void ReportContact(std::span<const Touch> points) const;

    // All sorted. A contact has one entry for each of its points.
    std::vector<Touch> overlaps_;
    std::vector<Touch> earlier_overlaps_;
    std::vector<Touch> contacts_;
    std::vector<Touch> earlier_contacts_;
};

}  // namespace fw
