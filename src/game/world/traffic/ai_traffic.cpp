/*
 * Decides where vehicles appear on a road network. Candidate nodes go through TrySpawn, and those
 * that pass reach the Spawn of the concrete area, which takes an object from the pool, starts it
 * with Initiate and couples a trailer to a truck. Prepare comes before this: it sets the limit for
 * the device, preloads the kinds and adopts vehicles that are already driving in view.
 */
#include "game/world/traffic/ai_traffic.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/pool.h"
#include "game/layers.h"
#include "game/profile/level.h"
#include "game/world/traffic/ai_bike.h"
#include "game/world/traffic/ai_car.h"
#include "game/world/traffic/traffic_tags.h"

namespace fw {
namespace {

constexpr int kLowestDeviceClass = -1;
constexpr int kCarsByDeviceClass[] = {3, 4, 7, 10, 12};
constexpr int kFewestSkipped = 3, kMostSkipped = 9;  // nodes, after each that is looked at
constexpr Vec3 kDrop{0, 0.2, 0};

}  // namespace

bool RoadTrafficArea::CheckSomethingNear(const Waypoint& node) {
    const double radius = node.zone == SpeedZone::kHighway ? 30 : 15;
    // Only traffic is tagged so, and it all lies on its own layer.
    return std::ranges::any_of(OverlapSphere(node.position, radius, LayerBit(kLayerTraffic)),
                               [](const Collider* found) { return found->Owner().tag == tag::kTraffic; });
}

void RoadTrafficArea::TrySpawn(const Waypoint& node, const Ring& ring) {
    const double distance = DistanceTo(node.position);
    // A node without a successor is turned away first, because the lines below and PoseAt follow
    // that pointer.
    if (!node.FirstNext() || !ring.Contains(distance)) return;
    const bool leads_away = DistanceTo(node.FirstNext()->position) > distance;
    // Whichever way a node leads, it passes half of the time, so traffic comes towards the player
    // as well as driving off. The overlap query is left for nodes that have passed the rest.
    if (leads_away == (RandomInt(0, 2) == 0) && !CheckSomethingNear(node)) Spawn(node);
}

void RoadTrafficArea::SpawnInRing() {
    const int count = static_cast<int>(waypoints.size());
    for (int i = 0; i < count && !IsFull(); ++i) {
        TrySpawn(*waypoints[i], {minimumDistance, maximumDistance});
        // With the loop's own increment this moves on by 4 to 10 nodes. A skip that would reach
        // the last node or beyond is dropped: of 100 nodes, at 95 a skip of 3 leads to 99, but a
        // skip of 4 only to 96.
        if (const int skip = RandomInt(kFewestSkipped, kMostSkipped + 1); i + skip < count - 1) i += skip;
    }
}

Pose RoadTrafficArea::PoseAt(const Waypoint& node) {
    return {node.position + kDrop, LookRotation(node.FirstNext()->position - node.position)};
}

const Waypoint* RoadTrafficArea::NodeAhead(const Object& vehicle) const {
    constexpr double kInLane = 1.8, kLongestLeg = 20;  // metres
    const Pose to_local = vehicle.WorldPose().Inverse();
    for (const Waypoint& node : *network) {
        if (glm::distance(node.position, vehicle.Position()) > kLongestLeg) continue;
        // In the vehicle's own frame z runs ahead and x sideways, so a node at x = 1, z = 12 is
        // taken, and one at x = 2 belongs to another lane. The first match in network order is
        // returned.
        const Vec3 local = to_local * node.position;
        if (local.z > 0 && std::abs(local.x) < kInLane) return &node;
    }
    return nullptr;
}

void RoadTrafficArea::AdoptStrays() {
    for (const Object* pooled : ThePool().Owner().Children()) {
        AI_Vehicle* vehicle = OfItsKind(*pooled);
        // OfItsKind gives null for pooled objects of other kinds, such as trailers, so each area
        // adopts only its own vehicles.
        if (IsFull() || !vehicle || !vehicle->IsStray() || !IsInPlainView(pooled->Position())) continue;
        if (const Waypoint* node = NodeAhead(*pooled)) vehicle->Join(*this, *node);
    }
}

void AI_Traffic::Prepare(int device_class) {
    // Class -1 is row 0 with 3 cars, and class 3 is row 4 with 12. Any other class leaves maxCars
    // as it was.
    if (const int row = device_class - kLowestDeviceClass; row >= 0 && row < std::ssize(kCarsByDeviceClass))
        maxCars = kCarsByDeviceClass[row];
    Preload("traffic", kCarKinds + kTruckKinds);
    Preload("traffic_trailer", kTrailerKinds);
    AdoptStrays();
}

AI_Vehicle* AI_Traffic::OfItsKind(const Object& pooled) const { return pooled.Get<AI_Car>(); }

void AI_Traffic::SpawnAroundPlayer() {
    const Ring ring = Level::GetDrawDistance() == 1 ? Ring{5, 100} : Ring{15, 50};
    for (const Waypoint* node : waypoints)
        if (!IsFull()) TrySpawn(*node, ring);
}

AI_Vehicle& AI_Traffic::Spawn(const Waypoint& node) {
    // The upper bound is excluded: town nodes draw kinds 0 to 11, highway nodes 0 to 15, of which
    // 14 and 15 are the trucks.
    const int kind = RandomInt(0, node.zone == SpeedZone::kHighway ? kCarKinds + kTruckKinds : kTownCarKinds);
    const Pose pose = PoseAt(node);
    auto& car = Take("traffic", kind, pose).Require<AI_Car>();
    car.Initiate(*this, node);
    // The trailer is placed at the fifth wheel with the truck's rotation, so that the joint starts
    // out without strain.
    if (car.trailer_spawn)
        car.AttachTraier(
            Take("traffic_trailer", RandomInt(0, kTrailerKinds), {car.trailer_spawn->Position(), pose.rotation}));
    return car;
}

void AI_TrafficBikes::Prepare(int device_class) {
    maxBikes = device_class > 1 ? 3 : 1;
    Preload("bike", kKinds);
    AdoptStrays();
}

AI_Vehicle* AI_TrafficBikes::OfItsKind(const Object& pooled) const { return pooled.Get<AI_Bike>(); }

AI_Vehicle& AI_TrafficBikes::Spawn(const Waypoint& node) {
    auto& bike = Take("bike", RandomInt(0, kKinds), PoseAt(node)).Require<AI_Bike>();
    bike.Initiate(*this, node);
    return bike;
}

}  // namespace fw
