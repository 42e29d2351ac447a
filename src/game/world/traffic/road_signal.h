// What makes the traffic wait at a line.
#pragma once

#include "engine/scene/object.h"
#include "game/world/traffic/traffic_tags.h"

namespace fw {

// It sits at or above the trigger that marks its line.
class RoadSignal : public Component {
public:
    virtual bool SaysStop() const = 0;
};

// Where cars give way: to a junction that is not yet clear, or to the lane they are about to join.
class CheckLane final : public RoadSignal {
public:
    bool occupied = false;

    bool SaysStop() const override { return occupied; }
};

// The stop line of a pedestrian crossing, which is closed for as long as it carries the tag.
class TrecerePietoni final : public RoadSignal {
public:
    bool SaysStop() const override { return Owner().tag == tag::kZebraStop; }
};

}  // namespace fw
