// The steps that make the plan of Europe, in their order.
#pragma once

#include "content/world/plan/europe.h"

namespace fw {

class DataNode;

// Adds a city with its nodes and streets, which still run from the middle of one node to the middle of the next.
void LayOutCity(Europe& europe, const DataNode& entry);
// Adds the motorways in the order of the map's list, then the two roads to the ports. They lie flat for now.
void LayOutMotorways(Europe& europe, const DataNode& map);
// Cuts every road back to the mouths of its junctions.
void OpenJunctions(Europe& europe);
// Finds a city's blocks, and gives it its yards, services and start point.
void SettleCity(Europe& europe, CityPlan& city, const DataNode& entry);
// Decides where a motorway is dual and where a railway crosses it.
void WidenMotorway(Road& road, bool has_level_crossing);
// Gives a motorway its bridges, what stands along it, and its heights.
void FinishMotorway(Road& road, const Terrain& terrain, const DataNode* features);
RoadGraph BuildRoadGraph(const Europe& europe);

}  // namespace fw
