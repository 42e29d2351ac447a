// Builds each region as a game does, and probes it with rays and boxes.
#include "game/world/regions.h"

#include "content/content.h"
#include "content/world/city_lots.h"
#include "content/world/city_scenery.h"
#include "content/world/gameplay_world.h"
#include "content/world/plan/europe.h"
#include "engine/core/device.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/layers.h"
#include "game/profile/company.h"
#include "game/profile/level.h"
#include "game/world/car_wash.h"
#include "game/world/coin3d.h"
#include "game/world/load_new_map.h"
#include "game/world/map.h"
#include "game/world/point.h"
#include "game/world/police.h"
#include "game/world/radar.h"

namespace fw {
namespace {

// Probes are 3 apart, close enough that the box between two joints, 9 long, overlaps its last
// position by far.
constexpr double kProbeStep = 3;
constexpr Vec2 kRigSection{2.7, 3.6};
constexpr double kGroundClearance = 0.5;
constexpr double kTrailerLength = 9;  // from hitch to axles
// Roads are left out because the rig stands on them, and traffic because it moves about.
constexpr LayerMask kObstacles = ~(LayerBit(kLayerRoads) | LayerBit(kLayerTraffic));

std::string Where(const Vec3& at) { return fmt::format(" at {:.0f},{:.1f},{:.0f}", at.x, at.y, at.z); }

// Loads the cities and one region at a time, and offers probes that note what they find in
// `faults` instead of failing at once. A test ends by expecting that list to be empty, so one run
// names every bad place it met.
class World : public testing::Test {
protected:
    World() {
        RegisterContent();
        // Set before any region is entered, since the device class helps decide which detail
        // scenes come with a region.
        Level::SetDeviceRange(2);
        The<Scenes>().Register("Cities", [](Scene&) { AddCitiesAndCompanies(); });
        The<Scenes>().Load("Cities");
    }

    // Swaps the current region for another and runs the engine briefly, so that the new scene is
    // in place before anything is probed.
    void Enter(int region) {
        SwitchRegion(RegionScene(region_), RegionScene(region));
        region_ = region;
        engine.RunFor(0.1);
    }

    // Records what is wrong with the road between two points of a rig.
    void Probe(const Vec3& front, const Vec3& back) {
        // The box is lifted by 0.5 plus half its height of 3.6, so it spans from 0.5 to 4.1 above
        // the road and passes over kerbs and bumps lower than that.
        const Vec3 middle = (front + back) / 2 + kUp * (kGroundClearance + kRigSection.y / 2);
        // As wide and high as the rig's section and as long as the gap between the two points, so
        // consecutive boxes meet at the joint.
        const Vec3 size{kRigSection, glm::distance(front, back)};
        for (const Collider* solid :
             OverlapBox({middle, LookRotation(front - back)}, size, kObstacles, Triggers::kIgnore))
            faults.push_back(solid->Owner().Path() + " is in the way" + Where(middle));
    }

    // Casts from 30 above the place to 10 below it. The road must lie within 0.12 of the planned
    // height, and a collider that has a material does not count as road.
    void ProbeGround(const Vec3& at) {
        const auto hit = Raycast(at + kUp * 30, -kUp, 40, LayerBit(kLayerRoads));
        if (!hit || std::abs(hit->point.y - at.y) > 0.12 || hit->collider->Material())
            faults.push_back("no road" + Where(at));
    }

    // Tows two trailers along a line, each cutting the corners of the one before.
    void Tow(const Path& line) {
        // The front joint starts 18 along the line and the last one at its start, so the rig
        // begins already stretched out over the line.
        std::array<Vec3, 3> joints{line.At(2 * kTrailerLength), line.At(kTrailerLength), line.Start()};
        for (double along = 2 * kTrailerLength; along < line.Length(); along += kProbeStep) {
            joints[0] = line.At(along);
            for (std::size_t i = 1; i < joints.size(); ++i) {
                // Each joint is drawn straight towards the one ahead, which has already moved in
                // this step, and ends exactly 9 behind it. This is why the trailers run inside the
                // line in a bend.
                joints[i] = joints[i - 1] + Normalized(joints[i] - joints[i - 1]) * kTrailerLength;
                Probe(joints[i - 1], joints[i]);
            }
        }
    }

    // Looks for the component on the zone's object and up through its parents, since some zones
    // carry it themselves and others belong to a larger object that does.
    template <typename T>
    static bool HasZoneAt(const Vec3& at) {
        return std::ranges::any_of(OverlapSphere(at + kUp, 1, LayerBit(kLayerZones)),
                                   [](const Collider* zone) { return zone->Owner().GetInParents<T>() != nullptr; });
    }

    // Members are built before the constructor's body runs, so the engine already exists when the
    // content is registered.
    Engine engine;
    const RoadGraph& graph = TheEurope().graph;
    std::vector<std::string> faults;

private:
    // Has to match the region that is loaded, because Enter hands it to SwitchRegion as the one to
    // leave. A test that switches by other means leaves it out of date.
    int region_ = 1;
};

class Region : public World, public testing::WithParamInterface<int> {
protected:
    Region() { Enter(GetParam()); }
};

TEST_P(Region, EveryLaneIsPavedAndClearForADoubleTrailer) {
    constexpr double kRunUp = 30;
    for (const Lane& lane : graph.lanes) {
        if (lane.region != GetParam() || lane.kind == LaneKind::kFerry) continue;
        for (double along = 0.5; along < lane.path.Length(); along += kProbeStep) ProbeGround(lane.path.At(along));
        // Every way on from the lane is driven separately, because each turning has its own corner
        // to cut.
        for (const int id : lane.next) {
            const Lane& next = graph.lanes[id];
            if (next.kind == LaneKind::kFerry) continue;
            // The run-up of 30 is longer than the rig's 18, so the trailers are in line behind the
            // truck before it reaches the junction.
            Path line = lane.path.Slice(lane.path.Length() - kRunUp, lane.path.Length());
            line.Append(next.path);
            // The lead-out lets the trailers clear the end of the next lane. Taking the first
            // follower relies on no lane being a dead end.
            line.Append(graph.lanes[next.next.front()].path.Slice(0, kRunUp));
            Tow(line);
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty()) << faults.size();
}

TEST_P(Region, NoTruckCanLeaveTheBuiltLand) {
    constexpr double kBumperHeight = 1;
    // Notes a gap when no building collider is met at bumper height within the given distance.
    const auto expect_wall = [&](const Vec3& from, const Vec3& direction, double within) {
        if (!Raycast(from + kUp * kBumperHeight, direction, within, LayerBit(kLayerBuildings)))
            faults.push_back("a gap" + Where(from));
    };
    const Europe& europe = TheEurope();
    for (const Road& road : europe.roads)
        for (double along = 1; road.is_motorway && along < road.Length(); along += kProbeStep)
            for (const Side side : kBothSides) {
                const Pose pose = road.PoseAt(along, side, kStreetSection.outer_lane);
                // A distance of 0 means the place is inside the city's limits. Motorway there is
                // left to the walk round the city's edge below.
                const auto holds = [&](const CityPlan& city) {
                    return city.limits.DistanceTo(OnMap(pose.position)) == 0;
                };
                if (road.RegionAt(along) == GetParam() && std::ranges::none_of(europe.cities, holds))
                    expect_wall(pose.position, pose.rotation * kRight, 60);
            }
    for (const CityPlan& city : europe.cities) {
        const std::array<Vec2, 4> corners = city.limits.Corners();
        for (std::size_t i = 0; city.region == GetParam() && i < corners.size(); ++i) {
            const Path edge({AtHeight(corners[i], 0), AtHeight(corners[(i + 1) % corners.size()], 0)});
            // A step of 1 instead of 3 finds narrower gaps, as the wall here stands close to the
            // line being walked.
            for (double along = 1; along < edge.Length(); along += 1) {
                // The probe starts 1 inside the edge and looks 2 outwards, so the wall may stand
                // at most 1 beyond the limits.
                const Pose inside = Moved(edge.PoseAt(along), 1, 0);
                // Within 9 of a road the edge is open on purpose, since the road leaves the city
                // there.
                if (europe.terrain.NearestRoad(OnMap(inside.position)).distance > 9)
                    expect_wall(inside.position, inside.rotation * -kRight, 2);
            }
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty()) << faults.size();
}

// A sign's posts stop a truck as a lamp's do, though the posts are thin and the sign is far above the bumper.
TEST_P(Region, BothPostsOfEveryJunctionSignStopATruck) {
    constexpr double kBumperHeight = 0.8;
    const Europe& europe = TheEurope();
    int posts = 0;
    for (const CityPlan& city : europe.cities)
        for (const Frontage& frontage : FrontagesOf(europe, city))
            for (const Side side : kBothSides) {
                const Road& road = europe.roads[frontage.road];
                if (city.region != GetParam() || road.is_motorway) continue;
                const std::optional<Pose> sign = JunctionSignAt(europe, road, side);
                if (!sign) continue;
                for (const Pose& post : JunctionSignPosts(*sign)) {
                    ++posts;
                    const Vec3 along = post.rotation * kForward;
                    // The ray starts 2 in front of the post and is 3 long, so it ends 1 behind it.
                    // It is aimed at the post itself, because a thin post would slip between
                    // evenly spaced probes.
                    const Vec3 from = post.position + kUp * kBumperHeight - along * 2;
                    if (!Raycast(from, along, 3, LayerBit(kLayerBuildings))) faults.push_back("a post" + Where(from));
                }
            }
    // Without this the test would pass in a region where no sign was found at all.
    EXPECT_GT(posts, 0);
    EXPECT_THAT(faults, testing::IsEmpty()) << faults.size();
}

// Checks both directions: each tagged collider has the component its tag calls for, and each
// planned site of the region has a zone where a vehicle would stop.
TEST_P(Region, EveryZoneCarriesWhatItsTagNeeds) {
    for (const Collider* zone : FindAll<Collider>()) {
        const Object& object = zone->Owner();
        const std::string& tag = object.tag;
        const auto needs = [&](bool applies, bool is_there) {
            if (applies && !is_there) faults.push_back(tag + " of " + object.Path());
        };
        needs(tag.starts_with("point_"), object.Get<Point>());
        needs(tag == "radar", object.Get<Radar>());
        needs(tag == "coin3d", object.Get<Coin3D>());
        needs(tag == "auto_park", object.Get<Company>());
        // The parent is looked up only once the tag is known. As an argument it would be evaluated
        // for every collider, including those without a parent.
        if (tag == "point_wash") needs(true, object.Parent()->Get<CarWash>());
        if (tag == "switch_map") needs(true, object.Parent()->Get<Map>());
        if (tag == "police_trigger") needs(true, object.Parent()->Parent()->Get<Police>());
    }
    for (const Site& site : graph.sites) {
        if (site.region != GetParam()) continue;
        const Vec3& at = site.stop.position;
        // A yard is looked for at its loading bay, found through the site of its lane, while other
        // kinds are looked for at their stop.
        const bool has_zone =
            site.kind == SiteKind::kYard
                ? HasZoneAt<Company>(
                      std::ranges::find(graph.yards, graph.lanes[site.lane].site, &Yard::site)->bay.position)
            : site.kind == SiteKind::kSpeedCamera ? HasZoneAt<Radar>(at)
                                                  : HasZoneAt<Point>(at);
        // A site that belongs to a city must also lie in a zone that leads up to that city's Map.
        if (!has_zone || (site.city != kNoId && !HasZoneAt<Map>(at))) faults.push_back("no zone" + Where(at));
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

// A truck that pulls into the check must touch no fining zone along the whole lane, while one that
// stays in either motorway lane must run into one.
TEST_P(Region, AChecksOwnLaneAvoidsItsFine) {
    for (const Site& site : graph.sites) {
        if (site.region != GetParam() || (site.kind != SiteKind::kPolice && site.kind != SiteKind::kWeighbridge))
            continue;
        const auto is_fined_at = [&](const Vec3& at) {
            // The sphere is as wide as the rig, with a radius of 1.35, so a zone that only brushes
            // its side counts too.
            return std::ranges::any_of(OverlapSphere(at + kUp, kRigSection.x / 2), [](const Collider* zone) {
                return zone->Owner().tag == "cantar_passed" || zone->Owner().tag == "police_trigger";
            });
        };
        const Path& lane = graph.lanes[site.lane].path;
        for (double along = 0; along < lane.Length(); ++along) EXPECT_FALSE(is_fined_at(lane.At(along)));
        for (const double offset : {kMotorwaySection.inner_lane, kMotorwaySection.outer_lane})
            EXPECT_TRUE(is_fined_at(Moved(site.stop, offset - 21, 0).position));
    }
}

// The end of Range is not included, hence the 1 added to reach the last region.
INSTANTIATE_TEST_SUITE_P(Europe, Region, testing::Range(1, kRegionCount + 1));

TEST_F(World, EveryBorderIsCrossedBothWaysOnUnbrokenRoad) {
    constexpr double kShared = 400;
    Enter(1);
    Object& truck = NewObject("truck");
    truck.tag = "Car";
    truck.SetLayer(kLayerRigSensor);
    // A kinematic body goes where SetPose puts it and is not pushed or pulled down by the physics.
    truck.Add<RigidBody>().SetKinematic(true);
    truck.Add<BoxCollider>(Vec3{2.5, 3, 6}, kUp * 2);
    for (const Road& road : TheEurope().roads) {
        if (!road.CrossesBorder()) continue;
        // An earlier crossing may have left another region loaded. The switch names the current
        // one by Level::GetMapName, as `region_` does not follow the truck.
        if (!The<Scenes>().IsLoaded(RegionScene(road.start.region))) {
            SwitchRegion(Level::GetMapName(), RegionScene(road.start.region));
            engine.RunFrame();
        }
        for (const Side side : kBothSides) {
            const auto lane_at = [&](double past) {
                // Multiplying by the side turns `past` into distance in the direction of travel,
                // so negative values lie before the border on both sides of the road.
                const double along = road.Border() + side * past;
                return road.PoseAt(along, side, road.SectionAt(along).outer_lane);
            };
            // Runs before the truck moves, with only one of the two regions loaded. That region
            // must therefore hold the road for 400 beyond its own border as well.
            for (double past = -kShared; past <= kShared; past += 10) ProbeGround(lane_at(past).position);
            for (double past = 0; past < 80; past += 2) {
                truck.SetPose(lane_at(past));
                // Steps of 2 every 0.04 seconds make 50 metres a second, slow enough for the
                // truck, 6 long, to overlap its last place.
                engine.RunFor(0.04);
            }
            const std::string entered = RegionScene(road.EndAhead(side).region);
            EXPECT_EQ(Level::GetMapName(), entered) << Where(truck.Position());
            // These are Cities, the region itself and its two detail scenes; a fifth would mean
            // that the region left behind was not unloaded.
            EXPECT_EQ(The<Scenes>().Loaded().size(), 4) << "the cities, and one region with its detail";
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

// Drives the same body over the border under two tags. Traffic must leave the regions as they are;
// in multiplayer the truck switches the scenes, but the stored map name stays at home.
TEST_F(World, OnlyTheTruckSwitchesRegionsAndARoomGameLeavesTheSavedOneAlone) {
    const Road& road = *std::ranges::find_if(TheEurope().roads, &Road::CrossesBorder);
    const std::string home = RegionScene(road.start.region), abroad = RegionScene(road.end.region);
    Enter(road.start.region);
    const auto drive_over = [&](const std::string& tag) {
        Object& vehicle = NewObject(tag);
        vehicle.tag = tag;
        vehicle.SetLayer(kLayerRigSensor);
        vehicle.Add<RigidBody>().SetKinematic(true);
        vehicle.Add<BoxCollider>(Vec3{2.5, 3, 6}, kUp * 2);
        for (double past = 0; past < 80; past += 2) {
            const double along = road.Border() + past;
            vehicle.SetPose(road.PoseAt(along, kRightSide, road.SectionAt(along).outer_lane));
            engine.RunFor(0.04);
        }
        Destroy(vehicle);
    };
    drive_over("Traffic");
    EXPECT_TRUE(The<Scenes>().IsLoaded(home) && !The<Scenes>().IsLoaded(abroad));
    Level::multiplayer = true;
    drive_over("Car");
    EXPECT_TRUE(The<Scenes>().IsLoaded(abroad) && !The<Scenes>().IsLoaded(home));
    EXPECT_EQ(Level::GetMapName(), home);
    // The flag is static and would otherwise carry over into the tests that follow.
    Level::multiplayer = false;
}

TEST_F(World, HoldsEachOfTheCoins) {
    std::set<int> ids;
    for (int region = 1; region <= kRegionCount; ++region) {
        Enter(region);
        for (const Coin3D* coin : FindAll<Coin3D>()) {
            ids.insert(coin->coin_id);
            // A coin has to lie on the road surface, within the same 0.12 as a lane.
            ProbeGround(coin->Owner().Position());
        }
    }
    // The set drops repeats, so an id used in two regions would leave fewer than 25. With 24 as
    // the largest, ids counted from 0 have no gap.
    EXPECT_EQ(ids.size(), 25);
    EXPECT_EQ(*ids.rbegin(), 24);
    EXPECT_THAT(faults, testing::IsEmpty());
}

TEST(DetailScenes, NeedBothTheClassAndTheMemory) {
    const Engine engine;
    const struct {
        int device_class, memory_mb;
        std::vector<std::string> scenes;
    } cases[] = {{0, 8000, {}}, {1, 2700, {}}, {1, 8000, {"R_A"}}, {2, 3500, {"R_A"}}, {2, 3501, {"R_A", "R_B"}}};
    for (const auto& c : cases) {
        Level::SetDeviceRange(c.device_class);
        The<Device>().memory_mb = c.memory_mb;
        EXPECT_EQ(DetailScenesOf("R"), c.scenes) << c.device_class << ", " << c.memory_mb;
    }
}

}  // namespace
}  // namespace fw
