/*
 * Fills a region with traffic from its Routes: controls and barriers first, then trams, then the
 * areas in which bikes, cars and walkers appear. The order matters, because trams, spawn points
 * and zebra crossings read the stop lines that have been announced on the waypoints by then.
 * PrepareTraffic lays the routes at once and returns a builder that fills the scene later.
 * RegisterTraffic registers the vehicles and walkers, and for each region a scene that draws its
 * routes.
 */
#include "content/traffic/traffic.h"

#include "content/traffic/road_furniture.h"
#include "content/traffic/route_view.h"
#include "content/traffic/templates.h"
#include "content/world/region_extent.h"
#include "engine/core/random.h"
#include "engine/scene/art.h"
#include "game/world/regions.h"
#include "game/world/traffic/ai_traffic.h"
#include "game/world/traffic/road_signal.h"
#include "game/world/traffic/tram.h"

namespace fw {
namespace {

// Each area has a budget of its own. A town has far more lane within reach than a motorway, and gets one more.
constexpr int kCarAreas = 3, kMotorwayCarAreas = 2, kWalkerAreas = 2;
constexpr double kWalkerRingWidth = 35;  // metres

// Never inside a junction or just before a stop line, where a vehicle would start without having seen the signals.
bool IsFitToSpawnOn(const Waypoint& node) {
    constexpr double kClearAhead = 18;  // metres
    // The walk starts with the node itself and ends after 18 m or at a dead end. Following the
    // first successor is enough, since a node that branches already fails the test.
    for (const Waypoint* ahead = &node; ahead && glm::distance(ahead->position, node.position) < kClearAhead;
         ahead = ahead->FirstNext())
        if (ahead->is_intersection || ahead->Branches() || !ahead->stop_lines.empty()) return false;
    return true;
}

void AddAreas(const Routes& routes, int region) {
    Object& root = NewObject("traffic_areas");
    std::vector<RoadTrafficArea*> areas{&root.Add<AI_TrafficBikes>()};
    for (int i = 0; i < kCarAreas; ++i) areas.push_back(&root.Add<AI_Traffic>());
    // The areas share the network, as the waypoints they are given are bare pointers into it.
    for (RoadTrafficArea* area : areas) area->network = routes.network;

    // Seeded with the region, so that its nodes are shared out the same way each time.
    Random random(region);
    for (const auto& [id, stops] : routes.Lanes()) {
        const Lane& lane = routes.graph.lanes[id];
        for (const Routes::Stop& stop : stops) {
            if (!IsFitToSpawnOn(*stop.node)) continue;
            areas.front()->waypoints.push_back(stop.node);
            // Bikes, in areas[0], get every fit node. Cars get it in one area: 1 or 2 outside
            // cities, 1 to 3 inside them, which needs the upper bound of Int to be exclusive.
            areas[1 + random.Int(0, lane.city == kNoId ? kMotorwayCarAreas : kCarAreas)]->waypoints.push_back(
                stop.node);
        }
    }

    const std::vector<Footway> footways = FootwaysOf(routes, region);
    for (int i = 0; i < kWalkerAreas; ++i) {
        auto& area = root.Add<AI_TrafficHumans>();
        area.minimumDistance = kWalkerSight;
        area.maximumDistance = kWalkerSight + kWalkerRingWidth;
        // Pavement footways come in pairs, one for either line across the pavement, so this split
        // gives each area a line of its own.
        for (std::size_t j = i; j < footways.size(); j += kWalkerAreas) area.footways.push_back(footways[j]);
    }
}

void AddTram(const Routes& routes, const TramLine& line) {
    auto& tram = Instantiate("Traffic/tram", line.path.PoseAt(0)).Require<Tram>();
    tram.line = line.path;
    tram.SetEnabled(true);
    double lane_start = 0;
    for (const int lane : line.lanes) {
        // The sum is the distance of the stop line from the start of the tram line: after a first
        // lane of 120, a node at 60 with an offset of -4 gives 176. A lane that was not laid makes
        // at() throw.
        for (const Routes::Stop& stop : routes.Lanes().at(lane))
            for (const Waypoint::StopLine& stop_line : stop.node->stop_lines)
                tram.stops.push_back({lane_start + stop.along + stop_line.offset, stop_line.signal});
        lane_start += routes.graph.lanes[lane].path.Length();
    }
}

bool Merges(const RoadGraph& graph, const Lane& lane) {
    return lane.kind == LaneKind::kOvertaking &&
           std::ranges::none_of(lane.next, [&](int id) { return graph.lanes[id].kind == LaneKind::kOvertaking; });
}

void BuildTraffic(Routes& routes, int region) {
    const RoadGraph& graph = routes.graph;
    for (int id = 0; id < std::ssize(graph.junctions); ++id)
        if (graph.junctions[id].region == region) AddJunctionControls(routes, id);
    for (const auto& lane : routes.Lanes())
        if (Merges(graph, graph.lanes[lane.first])) AddMerge(routes, lane.first);
    for (const LevelCrossing& crossing : graph.level_crossings)
        if (crossing.region == region) AddLevelCrossing(routes, crossing);
    for (const Site& site : graph.sites)
        if (site.kind == SiteKind::kToll && routes.Covers(site.lane)) AddTollBoom(site);
    for (const Yard& yard : graph.yards)
        if (graph.sites[yard.site].region == region) AddYardGates(graph, yard);
    for (const TramLine& line : graph.tram_lines)
        if (line.region == region) AddTram(routes, line);
    AddAreas(routes, region);
}

void BuildRouteView(int region) {
    const Europe& europe = TheEurope();
    // No signals are announced on these routes, so their zebra crossings have no light.
    const Routes routes(europe.graph, region, RegionExtent(europe, region));
    AddRouteView(*routes.network, FootwaysOf(routes, region));
}

}  // namespace

void RegisterTraffic() {
    RegisterCars();
    RegisterLorries();
    RegisterBikes();
    RegisterRailVehicles();
    RegisterWalkers();
    for (int region = 1; region <= kRegionCount; ++region)
        The<Scenes>().Register(RegionScene(region) + "_Routes", [region](Scene&) { BuildRouteView(region); });
}

SceneBuilder PrepareTraffic(int region, const RegionExtent& extent) {
    // The routes are laid here and not in the builder, so extent need not outlive this call. The
    // graph must, as Routes keeps a reference to it.
    return [region, routes = std::make_shared<Routes>(TheEurope().graph, region, extent)](Scene&) {
        BuildTraffic(*routes, region);
    };
}

}  // namespace fw
