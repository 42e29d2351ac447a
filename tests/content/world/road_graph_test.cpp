/*
 * Searches the planned road network for routes and measures its lanes, roads and sites without
 * starting an engine or loading a scene. All tests read the same plan through Graph, and places
 * are given as a lane and a distance along it.
 */
#include "content/world/plan/europe.h"
#include "game/profile/city.h"

namespace fw {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

const RoadGraph& Graph() { return TheEurope().graph; }

// The route has to end beside the bay, not at the start of the lane that leads to it.
LanePoint PointOf(const Yard& yard) {
    return {yard.bay_lane, Graph().lanes[yard.bay_lane].path.Nearest(yard.bay.position)};
}

bool TakesFerry(const Route& route) {
    return std::ranges::any_of(route.lanes, [](int lane) { return Graph().lanes[lane].kind == LaneKind::kFerry; });
}

TEST(RoadGraph, EveryCompanyIsReachedFromEveryOtherAndBritainOnlyByFerry) {
    const auto is_british = [](const Yard& yard) {
        return CityName(yard.city) == "London" || CityName(yard.city) == "Liverpool";
    };
    for (const Yard& from : Graph().yards)
        for (const Yard& to : Graph().yards) {
            const auto route = Graph().FindRoute({from.pull_out_lane, 0}, PointOf(to));
            ASSERT_TRUE(route) << CityName(from.city) << " to " << CityName(to.city);
            // A ferry is needed exactly when one end is British and the other is not. A trip from
            // London to Liverpool must stay on land.
            ASSERT_EQ(TakesFerry(*route), is_british(from) != is_british(to));
            // A route may use the lanes of the yards where it starts and ends, but must not cut
            // through any other site.
            for (const int lane : route->lanes) {
                if (Graph().lanes[lane].kind != LaneKind::kSite) continue;
                ASSERT_THAT((std::array{from.site, to.site}), Contains(Graph().lanes[lane].site));
            }
        }
}

TEST(RoadGraph, EverySiteIsReachedAndNoLaneIsADeadEnd) {
    const LanePoint start = Graph().NearestLane(TheEurope().cities[0].start.position);
    for (const Site& site : Graph().sites) {
        EXPECT_TRUE(Graph().FindRoute(start, {site.lane, 0}));
        EXPECT_LT(DistanceTo(Graph().lanes[site.lane].path, OnMap(site.stop.position)), 0.5);
    }
    for (const Lane& lane : Graph().lanes)
        EXPECT_FALSE(lane.next.empty()) << lane.path.End().x << ", " << lane.path.End().z;
}

// Lanes run one way, so a target 10 back on the same lane needs a full loop, while the reverse
// trip is simply 10 long.
TEST(RoadGraph, ARouteToAPlaceJustBehindGoesRoundTheBlock) {
    const Pose start = TheEurope().cities[3].start;
    const LanePoint from = Graph().NearestLane(start.position);
    const LanePoint behind{from.lane, from.along - 10};
    const auto route = Graph().FindRoute(from, behind);
    ASSERT_TRUE(route);
    EXPECT_GT(route->length, 400);
    EXPECT_NEAR(Graph().Trace(*route).Length(), route->length, 0.5);
    EXPECT_NEAR(Graph().FindRoute(behind, from)->length, 10, 1e-6);
    // Facing the other way at the same place must pick a different lane.
    EXPECT_NE(Graph().NearestLane(start.position, start.rotation * -kForward).lane, from.lane);
}

TEST(RoadGraph, MotorwaysAreGentle) {
    constexpr double kStep = 20;
    constexpr double kOutOfTown = 600;
    for (const Road& road : TheEurope().roads)
        for (double along = 0; road.is_motorway && along + kStep < road.Length(); along += kStep) {
            const Vec3 at = road.centre.At(along);
            const double turn = TurnBetween(road.centre.DirectionAt(along), road.centre.DirectionAt(along + kStep));
            const bool is_open_country = along > kOutOfTown && along < road.Length() - kOutOfTown;
            // A slope of 0.05 allows a rise of 1 over each step of 20.
            ASSERT_LE(std::abs(road.centre.At(along + kStep).y - at.y) / kStep, 0.05) << at.x << ", " << at.z;
            // Arc length over angle gives the radius: 20 over a turn of 0.05 radians, about 2.9
            // degrees, is 400. A straight stretch divides by zero and gives infinity, which
            // passes.
            const double radius = kStep / Radians(std::abs(turn));
            if (radius < (is_open_country ? 400 : 120))
                ADD_FAILURE() << "radius " << radius << " at " << at.x << ", " << at.z;
        }
}

TEST(RoadGraph, EveryCityAndRegionHasWhatTheRulesNeed) {
    using enum SiteKind;
    // Sites outside a city are collected under their own key and do no harm, since only real
    // cities are looked up below.
    std::map<int, std::vector<SiteKind>> in_city, in_region;
    for (const Site& site : Graph().sites) {
        in_city[site.city].push_back(site.kind);
        in_region[site.region].push_back(site.kind);
    }
    for (CityId city = 0; city < kCityCount; ++city) {
        EXPECT_EQ(TheEurope().cities[city].name, CityName(city));
        // IsSupersetOf matches each expected item with a different site, so naming kYard twice
        // demands two yards.
        EXPECT_THAT(in_city[city], IsSupersetOf({kYard, kYard, kFuel, kService, kMotel, kDiner})) << CityName(city);
    }
    for (int region = 1; region <= 5; ++region) {
        EXPECT_THAT(in_region[region], IsSupersetOf({kToll, kSpeedCamera, kWeighbridge, kPolice, kWash})) << region;
        EXPECT_GE(std::ranges::count(Graph().level_crossings, region, &LevelCrossing::region), 1) << region;
    }
    EXPECT_GE(Graph().tram_lines.size(), 3);
    // The remainder is 0 for any multiple of 90, so every bay must be square to the map's axes.
    for (const Yard& yard : Graph().yards)
        EXPECT_NEAR(std::remainder(HeadingOf(yard.bay.rotation * kForward), 90), 0, 1e-6);
}

}  // namespace
}  // namespace fw
