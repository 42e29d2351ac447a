// Pedestrians, and the area that puts them on the pavements.
#pragma once

#include <array>
#include <vector>

#include "game/world/traffic/road_user.h"
#include "game/world/traffic/traffic_area.h"

namespace fw {

class Animator;
class RoadSignal;
class ZoneWatch;

// A straight stretch that is walked to and fro.
struct Footway {
    std::array<Vec3, 2> ends;
    bool crosses_road = false;
    Handle<RoadSignal> light;  // of the traffic that it crosses
};

// Nothing collides with a walker. Instead it waits at the kerb for moving traffic, and runs from the player's rig.
class AI_Human final : public RoadUser {
public:
    Handle<Animator> animator;     // with the states "walk" and "stand"
    Handle<ZoneWatch> elbow_room;  // other walkers
    double speed = 2;              // m/s

    // Even while the game is paused, a walker left far behind returns to the pool.
    AI_Human() : RoadUser(true) {}

    void Initiate(TrafficArea& area, const Footway& footway);

private:
    void Update() override;
    void OnKilled() override;
    void Walk(double pace);
    void TurnRound();
    void WatchTheRoad();
    bool HasTimeToCross();
    void Animate(double pace);

    Footway footway_;
    int curr_wp_ = 1;  // the end walked to
    double next_look_ = 0;
    double light_last_on_ = -INFINITY;
    bool at_kerb_ = false;
    bool hurries_ = false;
};

class AI_TrafficHumans final : public TrafficArea {
public:
    static constexpr int kKinds = 6;

    std::vector<Footway> footways;
    int totalHumans = 0;
    int maxHumans = 2;

    int& Alive() override { return totalHumans; }
    int& Budget() override { return maxHumans; }
    AI_Human& Spawn(const Footway& footway, const Vec3& place);

private:
    void Prepare(int device_class) override;
    void SpawnAroundPlayer() override { Populate({15, 50}); }
    void SpawnInRing() override { Populate({minimumDistance, maximumDistance}); }
    RoadUser* OfItsKind(const Object& pooled) const override { return pooled.Get<AI_Human>(); }
    void Populate(const Ring& ring);
};

}  // namespace fw
