#pragma once

namespace fw {

class Object;
struct RoadGraph;

// A badge on the flat map for every company and service, like the one that spins over it in the world. The badges stay
// upright and legible in any view, and the minimap holds those of the nearest places at its edge.
void AddMapSigns(Object& map, const RoadGraph& graph, double height);

}  // namespace fw
