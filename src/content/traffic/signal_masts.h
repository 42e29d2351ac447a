#pragma once

#include "game/world/road_graph.h"

namespace fw {

class Object;
class Semafor;

// Gives each approach two signal heads and their lamps: one on a post at the stop line, and one that hangs over the
// lane far enough ahead to be read from a cab that waits there.
void AddSignalMasts(Object& root, const RoadGraph& graph, const Junction& junction, Semafor& lights);

}  // namespace fw
