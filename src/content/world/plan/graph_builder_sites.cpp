// The lanes that leave the through roads: lay-bys, yards and ports.
#include "content/world/plan/graph_builder.h"
#include "content/world/plan/port_layout.h"
#include "content/world/plan/yard_layout.h"

namespace fw {
namespace {

constexpr int kSiteSpeedLimit = 25;
constexpr double kLayByStraight = 14;  // either side of the stop

enum Heading { kOnward = 0, kAwayFromRoad = 90, kBackward = 180, kTowardsRoad = 270 };

// For a plot, x counts out from the road's centre line, as the offsets given to PoseAt do, and z
// runs along the road from the plot's own place on it.
Pose Local(double x, double z, Heading heading) { return {{x, 0, z}, Yaw(heading)}; }

Path PathOn(const Road& road, const Plot& plot, const std::vector<Pose>& local_poses) {
    const Path local = BendThrough(local_poses);
    Path path;
    for (const Vec3& point : local.Points()) path.Add(road.PoseOn(plot, {point}).position);
    return path;
}

}  // namespace

Span TurnOffsOf(const Road& road, const Plot& plot) {
    const double yard = yard_layout::kWayOutZ + yard_layout::kGateRadius;
    return Span::Around(plot.along, plot.kind == SiteKind::kYard ? yard : road.HalfLengthOf(plot) - 1);
}

int GraphBuilder::AddSite(SiteKind kind, const Pose& stop, const RoadEnd& place) {
    graph_.sites.push_back({kind, stop, kNoId, place.region, place.city});
    return std::ssize(graph_.sites) - 1;
}

// The first lane that a site is given is the one through its stop.
int GraphBuilder::AddSiteLane(int site, Path path) {
    Site& owner = graph_.sites[site];
    const int lane = AddLane(LaneKind::kSite, std::move(path), kSiteSpeedLimit, {kNoId, owner.city, owner.region});
    graph_.lanes[lane].site = site;
    if (owner.lane == kNoId) owner.lane = lane;
    return lane;
}

// Among the lanes added so far, the latest.
int GraphBuilder::LaneThrough(const Vec3& position) const {
    // Some lane must already pass within 1 of the position, so a road's lanes have to be added
    // before the sites that look them up.
    int lane = std::ssize(graph_.lanes) - 1;
    while (DistanceTo(graph_.lanes[lane].path, OnMap(position)) > 1) --lane;
    return lane;
}

void GraphBuilder::AddRoadsideSites(const Road& road) {
    const auto add_in_lane = [&](SiteKind kind, double along, double offset) {
        for (const Side side : kBothSides) {
            const Pose stop = road.PoseAt(along, side, offset);
            graph_.sites[AddSite(kind, stop, PlaceOn(road, along))].lane = LaneThrough(stop.position);
        }
    };
    // Two offsets on both sides make four sites for each toll, one to a lane.
    for (const double toll : road.tolls) {
        add_in_lane(SiteKind::kToll, toll, kTollSection.outer_lane);
        add_in_lane(SiteKind::kToll, toll, kTollSection.inner_lane);
    }
    for (const double camera : road.speed_cameras)
        add_in_lane(SiteKind::kSpeedCamera, camera, kMotorwaySection.outer_lane);
    for (const double along : road.level_crossings)
        graph_.level_crossings.push_back(
            {road.centre.PoseAt(along), kStreetSection.edge, kTrackHalfLength, road.RegionAt(along)});
    for (const Plot& plot : road.plots) plot.kind == SiteKind::kYard ? AddYard(road, plot) : AddLayBy(road, plot);
}

void GraphBuilder::AddLayBy(const Road& road, const Plot& plot) {
    const double through = road.SectionAt(plot.along).outer_lane;
    const double aside = road.LayByOffset();
    const double reach = TurnOffsOf(road, plot).Length() / 2;
    const int site = AddSite(plot.kind, road.PoseAt(plot.along, plot.side, aside), PlaceOn(road, plot.along));
    // The lane swings out from the through lane, runs straight for 28 with the stop in the middle,
    // and swings back. Both ends lie on the through lane, where it can be linked.
    AddSiteLane(site, PathOn(road, plot,
                             {Local(through, -reach, kOnward), Local(aside, -kLayByStraight, kOnward),
                              Local(aside, kLayByStraight, kOnward), Local(through, reach, kOnward)}));
}

void GraphBuilder::AddYard(const Road& road, const Plot& plot) {
    using namespace yard_layout;
    const double street = kStreetSection.outer_lane;
    // The gate lies one radius in from the street lane, and the first lane starts one radius
    // before the way in, which makes the turn a quarter circle.
    const double gate = street + kGateRadius;
    const double far_side = kLoopStartX + kLoopRadius;
    const Pose warehouse_point = Local(kWarehousePointX, kWayInZ, kAwayFromRoad);
    // Three lanes share this pose: the loop ends here, and the bay lane and the pull-in lane start
    // here. As lanes follow each other by position alone, shared poses like this one hold the yard
    // together.
    const Pose fork = Local(kPullInStartX, kWayOutZ, kTowardsRoad);
    const Pose king_pin = Local(kKingPinX, kTrailerZ, kTowardsRoad);
    const Pose lined_up = Local(kPullInEndX, kTrailerZ, kTowardsRoad);
    const Pose way_out = Local(gate, kWayOutZ, kTowardsRoad);

    Yard yard;
    yard.site = AddSite(SiteKind::kYard, road.PoseOn(plot, warehouse_point), PlaceOn(road, plot.along));
    yard.city = road.start.city;
    yard.company = plot.company;
    yard.company_name_id = europe_.cities[yard.city].company_names[plot.company];
    yard.bay = road.PoseOn(plot, Local(kBayX, kWayOutZ, kTowardsRoad));
    yard.trailer_spot = road.PoseOn(plot, king_pin);

    const auto add = [&](const std::vector<Pose>& poses) { return AddSiteLane(yard.site, PathOn(road, plot, poses)); };
    // This lane has to come first, for AddSiteLane makes it the lane of the site, whose stop lies
    // on the way in.
    add({Local(street, kWayInZ - kGateRadius, kOnward), Local(gate, kWayInZ, kAwayFromRoad),
         Local(kLoopStartX, kWayInZ, kAwayFromRoad), Local(far_side, kWayInZ + kLoopRadius, kOnward),
         Local(far_side, kWayOutZ - kLoopRadius, kOnward), Local(kLoopStartX, kWayOutZ, kTowardsRoad), fork});
    yard.bay_lane = add({fork, way_out});
    yard.pull_in_lane = add({fork, Local(kPullInStraightX, kTrailerZ, kTowardsRoad), lined_up});
    // Starts at the king pin, not at the fork, and ends where the pull-in lane ends, so that the
    // next lane leads out from both.
    yard.pull_out_lane = add({king_pin, lined_up});
    add({lined_up, way_out});
    add({way_out, Local(street, kWayOutZ + kGateRadius, kOnward)});
    graph_.yards.push_back(yard);
}

// Its lanes are a street, so that the traffic can turn round on the quay.
void GraphBuilder::AddPort(const Port& port, const Port& other) {
    using namespace port_layout;
    const Road& road = europe_.roads[port.road];
    const double lane = kStreetSection.outer_lane;
    const auto at = [&](double x, double z, Heading heading) { return port.frame * Local(x, z, heading); };
    const auto add = [&](const std::vector<Pose>& poses) {
        return AddLane(LaneKind::kStreet, BendThrough(poses), kSiteSpeedLimit, road.end);
    };
    const int site = AddSite(SiteKind::kFerry, port.check_in, road.end);
    // The site's lane is set by hand, since AddSiteLane would make these lanes kSite and not
    // kStreet.
    graph_.sites[site].lane = add({road.PoseAt(road.Length(), kRightSide, lane), port.check_in});
    // A half turn in two quarters: it starts at z 100, reaches 117, short of the quay at 130, and
    // comes back 34 to the side, in line with the landing that PlacePort set.
    add({port.check_in, at(lane, kLoopStartZ, kOnward), at(lane - kLoopRadius, kLoopStartZ + kLoopRadius, kTowardsRoad),
         at(lane - 2 * kLoopRadius, kLoopStartZ, kBackward), port.landing});
    add({port.landing, road.PoseAt(road.Length(), kLeftSide, lane)});
    // Leads one way, from this check-in to the other port's landing. The way back comes from the
    // call with the two ports swapped.
    AddLane(LaneKind::kFerry, Path({port.check_in.position, other.landing.position}), kSiteSpeedLimit, road.end);
    graph_.lanes.back().site = site;
}

}  // namespace fw
