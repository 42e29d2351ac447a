// What rules the traffic, placed in the scene that is being built.
#pragma once

#include <string_view>

#include "content/traffic/routes.h"
#include "engine/core/color.h"

namespace fw {

class Barrier;

// Lights, the wait for a clear junction, and the zebra crossing.
void AddJunctionControls(Routes& routes, int junction_id);
// Where an overtaking lane ends, its traffic gives way to the lane it joins.
void AddMerge(Routes& routes, int overtaking_lane);
void AddLevelCrossing(Routes& routes, const LevelCrossing& crossing);
void AddTollBoom(const Site& toll);
void AddYardGates(const RoadGraph& graph, const Yard& yard);

// A thin trigger across a lane, `along` metres from its start or past its end.
Object& AddStopLine(Object& parent, std::string_view tag, const Lane& lane, double along);
// The same with its signal, which drivers see from afar.
template <typename Signal>
Signal& AddSignal(Routes& routes, Object& parent, std::string_view tag, const LanePoint& line) {
    auto& signal = AddStopLine(parent, tag, routes.graph.lanes[line.lane], line.along).Add<Signal>();
    routes.Announce(signal, line);
    return signal;
}
// A lens that shines towards +z while its object is active.
Object& AddSignalLamp(Object& parent, const Pose& lens, const Color& color, double radius);
// Its arm reaches to +x, and starts lowered.
Barrier& AddBoom(Object& holder, const Pose& foot, double length);

}  // namespace fw
