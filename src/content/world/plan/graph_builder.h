#pragma once

#include "content/world/plan/europe.h"

namespace fw {

// Draws the lanes of the plan. Lanes are never linked by hand: one follows another by starting where that ends.
class GraphBuilder {
public:
    explicit GraphBuilder(const Europe& europe) : europe_(europe) {}

    RoadGraph Build();

private:
    // graph_builder.cpp
    int AddLane(LaneKind kind, Path path, int speed_limit, const RoadEnd& place);
    void AddCarriageway(const Road& road, Side side);
    void AddJunction(const Node& node);
    void AddCityWalks(const CityPlan& city);
    void AddTramLine(const CityPlan& city);
    void LinkLanes();
    int LaneEndingAt(const Vec3& position) const;

    // graph_builder_sites.cpp
    int AddSite(SiteKind kind, const Pose& stop, const RoadEnd& place);
    int AddSiteLane(int site, Path path);
    void AddRoadsideSites(const Road& road);
    void AddLayBy(const Road& road, const Plot& plot);
    void AddYard(const Road& road, const Plot& plot);
    void AddPort(const Port& port, const Port& other);
    int LaneThrough(const Vec3& position) const;

    const Europe& europe_;
    RoadGraph graph_;
};

// Which city, if any, and which region a place on a road belongs to.
RoadEnd PlaceOn(const Road& road, double along);
// The stretch between where a plot's lane leaves the road and where it joins it again.
Span TurnOffsOf(const Road& road, const Plot& plot);

}  // namespace fw
