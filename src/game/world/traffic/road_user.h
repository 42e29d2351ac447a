#pragma once

#include "engine/scene/object.h"

namespace fw {

class TrafficArea;

// A pooled vehicle or walker. It counts against the budget of the area that spawned it until it returns to the pool,
// which it does once it has fallen behind that area's target, or the area has gone with its region.
class RoadUser : public Component {
public:
    double despawn_distance = 250;  // metres

    void KillMe();
    // Its area has just gone.
    bool IsStray() const { return go_ && !area_; }

protected:
    // Whether it also returns to the pool while the game is paused.
    explicit RoadUser(bool checks_while_paused = false) : checks_while_paused_(checks_while_paused) {}

    void Enlist(TrafficArea& area);
    bool IsUnderWay() const;
    TrafficArea& Area() const;
    double DistanceToTarget() const;

private:
    // In every frame in which it is under way.
    virtual void Update() = 0;
    // Every few seconds.
    virtual void LookAround() {}
    virtual void OnKilled() {}

    void OnLateFrame() final;

    const bool checks_while_paused_;
    Handle<TrafficArea> area_;
    double lastTime_ = 0;
    bool go_ = false;
    bool was_stray_ = false;
};

}  // namespace fw
