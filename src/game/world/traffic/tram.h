#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "game/world/path.h"

namespace fw {

class AudioSource;
class FrontSensor;
class RoadSignal;

// A tram on a closed line, which waits at red lights and for whatever is on its rails. The rails hold it, so its
// sections are kinematic bodies that it lays along the line.
class Tram final : public Component {
public:
    struct Stop {
        double along;
        Handle<RoadSignal> signal;
    };

    Path line;
    std::vector<Stop> stops;
    std::vector<Handle<Object>> sections;  // from the front; each has its origin in its middle, on the road
    double section_length = 0;
    double half_width = 0;
    Handle<FrontSensor> front_trigger;
    Handle<AudioSource> sound;
    double maxSpeed_toSet = 5;  // m/s

    double Speed() const { return speed_; }

private:
    void OnStart() override;
    void OnFrame() override;
    Vec3 PointAt(double along) const { return line.At(Repeat(along, line.Length())); }
    void WatchTheLine();
    void PlaceSections();

    double along_ = 0;  // of its nose
    double speed_ = 0;
    double safe_speed_ = 0;
    double last_look_ = -INFINITY;
};

}  // namespace fw
