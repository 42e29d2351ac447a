// The areas that put vehicles on the roads.
#pragma once

#include <memory>
#include <vector>

#include "game/world/traffic/ai_vehicle.h"
#include "game/world/traffic/traffic_area.h"
#include "game/world/traffic/waypoint.h"

namespace fw {

class RoadTrafficArea : public TrafficArea {
public:
    // Areas may share one, and their vehicles drive all over it.
    std::shared_ptr<const WaypointNetwork> network;
    // Where this area's vehicles may appear.
    std::vector<const Waypoint*> waypoints;

    virtual AI_Vehicle& Spawn(const Waypoint& node) = 0;
    static bool CheckSomethingNear(const Waypoint& node);

protected:
    // Spawns there if the node lies in the ring, is free, and leads the way that the toss of a coin asks for.
    void TrySpawn(const Waypoint& node, const Ring& ring);
    static Pose PoseAt(const Waypoint& node);
    // Takes over the vehicles that the region just left had on a road which this one holds too.
    void AdoptStrays();

private:
    void SpawnInRing() override;
    AI_Vehicle* OfItsKind(const Object& pooled) const override = 0;
    const Waypoint* NodeAhead(const Object& vehicle) const;
};

// Cars, and trucks with trailers.
class AI_Traffic final : public RoadTrafficArea {
public:
    static constexpr int kTownCarKinds = 12;  // "traffic0" on; the rest keep to the highway
    static constexpr int kCarKinds = 14;
    static constexpr int kTruckKinds = 2;  // numbered on from the cars
    static constexpr int kTrailerKinds = 3;

    int totalCars = 0;
    int maxCars = 2;

    int& Alive() override { return totalCars; }
    int& Budget() override { return maxCars; }
    AI_Vehicle& Spawn(const Waypoint& node) override;

private:
    void Prepare(int device_class) override;
    void SpawnAroundPlayer() override;
    AI_Vehicle* OfItsKind(const Object& pooled) const override;
};

class AI_TrafficBikes final : public RoadTrafficArea {
public:
    static constexpr int kKinds = 3;

    int totalBikes = 0;
    int maxBikes = 2;

    int& Alive() override { return totalBikes; }
    int& Budget() override { return maxBikes; }
    AI_Vehicle& Spawn(const Waypoint& node) override;

private:
    void Prepare(int device_class) override;
    AI_Vehicle* OfItsKind(const Object& pooled) const override;
};

}  // namespace fw
