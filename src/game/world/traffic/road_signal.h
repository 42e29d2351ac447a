// What makes the traffic wait at a line.
#pragma once

#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/world/traffic/traffic_tags.h"

namespace fw {

// It sits at or above the trigger that marks its line.
class RoadSignal : public Component {
public:
    virtual bool SaysStop() const = 0;
    // A vehicle at its line has been let go.
    virtual void NotePassing() {}
};

// Where cars give way: to a junction that is not yet clear, or to the lane they are about to join.
class CheckLane final : public RoadSignal {
public:
    bool occupied = false;
    // The other ways into the same junction. Whoever is let in here holds them until it is seen to be inside.
    std::vector<Handle<CheckLane>> rivals;

    bool SaysStop() const override { return occupied || Now() < held_until_; }
    void NotePassing() override {
        for (CheckLane* rival : rivals) rival->held_until_ = Now() + kSecondsToGetInside;
    }
    // The player asks nobody's leave.
    void OnTriggerEnter(Collider& other) override {
        if (other.Owner().tag == tag::kCar) NotePassing();
    }

private:
    static constexpr double kSecondsToGetInside = 5;

    double held_until_ = 0;
};

// The stop line of a pedestrian crossing, which is closed for as long as it carries the tag.
class TrecerePietoni final : public RoadSignal {
public:
    bool SaysStop() const override { return Owner().tag == tag::kZebraStop; }
};

}  // namespace fw
