/*
 * Tests what moves on and beside the roads: traffic lights, cars, bikes, walkers, gates, the
 * railway crossing and the change of region. Two tests build their own small scene, while the rest
 * run the real game through the Traffic fixture. There a test calls StartQuietly first, which
 * empties the roads and finds the car spawner, then spawns what it needs at chosen places and lets
 * time pass. Vehicles come from a pool and go back to it, so several tests look at what a returned
 * vehicle leaves behind.
 */
#include "../gameplay/game_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/pool.h"
#include "game/layers.h"
#include "game/profile/level.h"
#include "game/vehicle/physics/rig.h"
#include "game/vehicle/trailer.h"
#include "game/world/load_new_map.h"
#include "game/world/regions.h"
#include "game/world/road_graph.h"
#include "game/world/traffic/ai_bike.h"
#include "game/world/traffic/ai_car.h"
#include "game/world/traffic/ai_human.h"
#include "game/world/traffic/ai_traffic.h"
#include "game/world/traffic/barrier.h"
#include "game/world/traffic/cale_ferata.h"
#include "game/world/traffic/semafor.h"
#include "support/truck_park.h"

namespace fw {
namespace {

TEST(TrafficLight, GivesEachApproachItsTurnEvenAcrossLongFrames) {
    Engine engine;
    Object& junction = NewObject("junction");
    auto& lights = junction.Add<Semafor>();
    for (int i = 0; i < 3; ++i) {
        auto& part = junction.AddChild("approach").Add<SemaforPart>();
        part.greens = {junction.AddChild("G")};
        part.yellows = {junction.AddChild("Y")};
        part.reds = {junction.AddChild("R")};
        lights.semafoare.emplace_back(part);
    }
    // Takes a time on the game's clock, not a duration, and divides by the time scale because the
    // engine is run in unscaled seconds. The answer has one letter for each approach, in the order
    // in which their lamps were added.
    const auto shown_at = [&](double time) {
        engine.RunFor((time - Now()) / The<Clock>().time_scale);
        std::string lit;
        for (const Object* lamp : junction.Children())
            if (lamp->name.size() == 1 && lamp->IsActive()) lit += lamp->name;
        return lit;
    };
    // Each approach has a turn of 11 seconds: a second of yellow, green until about 9, then yellow
    // again. At 24 the third is 2 seconds into its turn, and at 35 the first is on again, 2
    // seconds into the next cycle.
    const std::pair<double, const char*> cycle[] = {{0.5, "YRR"},  {1.5, "GRR"},  {8.5, "GRR"}, {9.5, "YRR"},
                                                    {11.5, "RYR"}, {12.5, "RGR"}, {24, "RRG"},  {35, "GRR"}};
    for (const auto& [time, lit] : cycle) EXPECT_EQ(shown_at(time), lit) << time;
    EXPECT_EQ(lights.semafoare[0]->Owner().tag, "semaforOn");
    EXPECT_EQ(lights.semafoare[1]->Owner().tag, "semaforOff");

    The<Clock>().time_scale = 300;  // five seconds a frame
    // The way from 35 to 50 takes three frames, each of which skips whole phases. 50 is 17 seconds
    // into the cycle that began at 33, which is 6 into the second turn, so time must not be lost
    // in the large steps.
    EXPECT_EQ(shown_at(50), "RGR");

    The<Clock>().time_scale = 1;
    EXPECT_EQ(shown_at(57.5), "RRG");
    lights.LungesteTimp();
    // By the plain cycle 68.5 would be 2.5 seconds into the first approach's turn. The call has
    // stretched the green that was showing, so the third still has it.
    EXPECT_EQ(shown_at(68.5), "RRG");
}

TEST(TrafficArea, SpawnsWhereNoTrafficIsNearWhateverElseIs) {
    TruckPark park;
    Waypoint ahead{.position = {0, 0, 100}};
    // The thing stands to the side of the node, `metres` away. Traffic blocks at 10 on a normal
    // road but not at 20, while on a highway it still blocks at 20, whichever way it faces. A
    // walker shares the traffic layer and yet does not count, so the tag decides.
    const struct {
        std::string_view tag;
        double metres;
        bool highway, facing_back;
        bool near;
    } cases[] = {
        {"Traffic", 10, false, false, true},       {"Traffic", 20, false, false, false},
        {"Traffic", 20, true, false, true},        {"Traffic", 20, true, true, true},
        {"Car", 10, false, false, false},          {"Trailer", 20, true, false, false},
        {"TrafficHuman", 10, false, false, false},
    };
    for (const auto& c : cases) {
        // The link to a node ahead gives this one a direction.
        Waypoint node{.position = {}, .waypoints_next = {&ahead}};
        node.zone = c.highway ? SpeedZone::kHighway : SpeedZone::kNormal;
        Object& thing = NewObject("thing", {{c.metres, 0, 0}, Yaw(c.facing_back ? 180 : 0)});
        thing.tag = c.tag;
        thing.SetLayer(c.tag == "Traffic" || c.tag == "TrafficHuman" ? kLayerTraffic : kLayerRigSensor);
        thing.Add<BoxCollider>(Vec3{2, 1.5, 4}, Vec3{});
        // The collider has to be known to the physics before the query can find it. The frame
        // after Destroy makes sure that it is gone before the next row.
        park.app.engine.RunFrame();
        EXPECT_EQ(RoadTrafficArea::CheckSomethingNear(node), c.near) << c.tag << " " << c.metres << " " << c.highway;
        Destroy(&thing);
        park.app.engine.RunFrame();
    }
}

// The real game, with empty roads but for what a test puts on them.
class Traffic : public GameTest {
protected:
    void StartQuietly() {
        Start();
        for (TrafficArea* area : main->traffic_scripts) {
            // Before the cars are cleared, so that the area has no allowance left to fill the road
            // again.
            area->Budget() = 0;
            area->KillAllCars();
        }
        cars = FindAll<AI_Traffic>().front();
    }

    // The nearest node in the car network, found by going through all of them. Needs StartQuietly,
    // as `cars` is null until then.
    const Waypoint& NodeNear(const Vec3& place) const {
        return *std::ranges::min_element(*cars->network, {},
                                         [&](const Waypoint& node) { return glm::distance(node.position, place); });
    }

    AI_Vehicle& SpawnAt(const Vec3& place) {
        // The spawner's target is moved first, so that the car appears near the place the traffic
        // is centred on. It starts at the nearest node, which may be a little off the place asked
        // for.
        cars->ChangeTarget(NewObject("target", {place}));
        return cars->Spawn(NodeNear(place));
    }

    // A long, plain stretch.
    const Lane& Motorway() const {
        // The result is used unchecked, so the map must hold such a lane. More than 200 metres of
        // length leave room for the distances the tests use, up to 180.
        return *std::ranges::find_if(graph.lanes, [](const Lane& lane) {
            return lane.kind == LaneKind::kMotorway && lane.region == RegionOfCity(0) && lane.speed_limit > 80 &&
                   lane.path.Length() > 200;
        });
    }

    const RoadGraph& graph = The<Roads>().Graph();
    AI_Traffic* cars = nullptr;
};

class TrafficByDeviceClass : public Traffic, public testing::WithParamInterface<int> {};

TEST_P(TrafficByDeviceClass, MotorbikesAreSilentOnlyOnDevicesOfClassZero) {
    Level::SetDeviceRange(GetParam());
    StartQuietly();
    AI_TrafficBikes& bikes = *FindAll<AI_TrafficBikes>().front();
    AI_Vehicle& bike = bikes.Spawn(*bikes.waypoints.front());
    Wait(0.1);
    // Class -1 sets the two kinds apart: there a bike is heard and a car is not. At 0 both are
    // silent, at 1 both are heard.
    EXPECT_EQ(bike.engine_sound->IsEnabled(), GetParam() != 0);
    AI_Vehicle& car = SpawnAt(Motorway().path.At(20));
    Wait(0.1);
    EXPECT_EQ(car.engine_sound->IsEnabled(), GetParam() > 0);
}

INSTANTIATE_TEST_SUITE_P(Classes, TrafficByDeviceClass, testing::Values(-1, 0, 1));

TEST_F(Traffic, TrucksAppearInTheOvertakingLaneToo) {
    StartQuietly();
    const Waypoint& node = *std::ranges::find_if(*cars->network, [](const Waypoint& node) {
        return node.is_overtaking && node.zone == SpeedZone::kHighway && node.FirstNext();
    });
    cars->ChangeTarget(NewObject("target", {node.position}));
    int trucks = 0;
    // What appears is left to chance, so the test makes many attempts and asks for one truck at
    // least. Each car goes back before the next comes to the same node.
    for (int i = 0; i < 60; ++i) {
        auto& car = static_cast<AI_Car&>(cars->Spawn(node));
        trucks += car.Trailer() != nullptr;
        car.KillMe();
    }
    EXPECT_GT(trucks, 0);
}

TEST_F(Traffic, StopsBehindThePlayersTrailerAndIsGoneWhenTheRigIsPutDownOnIt) {
    // Stored before the game starts, so that the player begins with a trailer.
    StoreJob(0);
    StartQuietly();
    const Path& lane = Motorway().path;
    PlaceRig(main->truck->Owner(), lane.PoseAt(180));
    Key("S", true);
    AI_Vehicle& car = SpawnAt(lane.At(20));
    Wait(25);
    // The truck stands at 180 and the car stops about 20 metres short of it, which is behind the
    // trailer and not behind the cab.
    EXPECT_NEAR(lane.Nearest(car.Owner().Position()), 160, 4);
    EXPECT_GT(car.SecondsStanding(), 2);
    EXPECT_TRUE(car.Lamps().stop_lights);

    // The rig lands on the very spot where the car stands. The car has to leave the road and the
    // count, and the player must not be charged for a crash.
    PlaceRig(main->truck->Owner(), car.Owner().WorldPose());
    Wait(1);
    EXPECT_FALSE(car.IsLive());
    EXPECT_EQ(cars->totalCars, 0);
    EXPECT_EQ(Spent(), 0);
}

TEST_F(Traffic, QueueMovesOnWhenTheCarAheadReturnsToThePool) {
    StartQuietly();
    const Path& lane = Motorway().path;
    AI_Vehicle& leader = SpawnAt(lane.At(120));
    // Without acceleration the leader stays where it was spawned and blocks the lane.
    leader.acceleration = 0;
    AI_Vehicle& follower = SpawnAt(lane.At(60));
    Wait(18);
    ASSERT_GT(follower.SecondsStanding(), 1);
    // The leader is put back in the pool, not driven away, so the follower has to notice that the
    // vehicle it waits for is no longer on the road.
    leader.KillMe();
    Wait(2);
    EXPECT_GT(follower.Speed(), 2);
}

TEST_F(Traffic, CarsThatMeetInsideAJunctionSortThemselvesOut) {
    StartQuietly();
    const Junction& junction = *std::ranges::find_if(
        graph.junctions, [](const Junction& j) { return j.region == RegionOfCity(0) && j.approaches.size() == 4; });
    // Follows an approach into the junction lane that makes the given turn. The junction must
    // offer that turn, as the result is used directly.
    const auto way = [&](int approach, Turn turn) -> const Path& {
        const std::vector<int>& next = graph.lanes[junction.approaches[approach].lane].next;
        return graph.lanes[*std::ranges::find(next, turn, [&](int id) { return graph.lanes[id].turn; })].path;
    };
    // The left turn from the right crosses the way ahead almost head on.
    const Path &ahead = way(0, Turn::kAhead), &left = way(3, Turn::kLeft);
    // Tries 6, 9, 12 and 15 metres, so that the two cars meet at different points of their ways.
    for (double before = 6; before < 16; before += 3) {
        const AI_Vehicle& first = SpawnAt(ahead.At(7));
        const AI_Vehicle& second = SpawnAt(left.At(left.Length() - 8 - before));
        Wait(35);
        for (const AI_Vehicle* car : {&first, &second})
            EXPECT_TRUE(!car->IsLive() || glm::distance(car->Owner().Position(), junction.centre) > 25) << before;
        cars->KillAllCars();
    }
}

TEST_F(Traffic, WaitsAtAClosedCrossingUntilTheTrainHasPassed) {
    StartQuietly();
    const Handle<CaleFerata> crossing = FindAll<CaleFerata>().front();
    const Pose line = crossing->dont_cross[0]->WorldPose();
    const AI_Vehicle& car = SpawnAt(line * (-kForward * 30));
    // The distance along the line's own forward direction: negative before the line, positive
    // beyond it. The car starts at about -30 and must wait near -5.
    const auto past_line = [&] { return (line.Inverse() * car.Owner().Position()).z; };
    crossing->Initiate();
    Wait(10);
    EXPECT_FALSE(crossing->bariera[0]->IsOpen());
    EXPECT_NEAR(past_line(), -5, 2);

    // Kept separately because the crossing is gone once the train has passed, while its boom
    // remains and must be found open.
    const Handle<Barrier> boom = crossing->bariera[0];
    Wait(12);
    EXPECT_GT(past_line(), 20);
    EXPECT_FALSE(crossing);
    EXPECT_TRUE(boom->IsOpen());
}

TEST_F(Traffic, AnUnguardedCrossingSendsAFasterTrainAndLeavesTheRoadOpen) {
    StartQuietly();
    const Handle<CaleFerata> crossing = FindAll<CaleFerata>().front();
    const Vec3 start = crossing->train->Position();
    crossing->simple = true;
    crossing->Initiate();
    Wait(4);
    // A hundred metres in 4 seconds, so the train runs at 25 metres a second.
    EXPECT_NEAR(glm::distance(crossing->train->Position(), start), 100, 1);
    EXPECT_FALSE(crossing->SaysStop() || crossing->bell->IsPlaying());
    EXPECT_TRUE(crossing->bariera[0]->IsOpen());
    // The two warning lamps take turns, so at any moment exactly one of them is lit.
    EXPECT_NE(crossing->halos[0]->IsActive(), crossing->halos[1]->IsActive());
    Wait(14);
    EXPECT_FALSE(crossing);
}

TEST_F(Traffic, ACarThatThePlayerHitsShowsHazardLightsUntilItReturnsToThePool) {
    StartQuietly();
    const Path& lane = Motorway().path;
    PlaceRig(main->truck->Owner(), lane.PoseAt(100));
    Wait(1);
    // A copy, so the change of zone below does not reach the road network that the other cars use.
    Waypoint node = NodeNear(lane.At(115));
    node.zone = SpeedZone::kNormal;  // where no lorry appears
    AI_Vehicle& car = cars->Spawn(node);
    // Blinkers are dark half the time, so one look could miss them. Four looks over a second are
    // taken, and one with both sides lit is enough.
    const auto shows_hazards = [&] {
        bool shown = false;
        for (int i = 0; i < 4; ++i) {
            Wait(0.25);
            shown |= car.Lamps().left_blinkers && car.Lamps().right_blinkers;
        }
        return shown;
    };
    // Keeps the car standing ahead of the truck, so that the player is sure to run into it.
    car.acceleration = 0;
    EXPECT_FALSE(shows_hazards());
    Key("W", true);
    Wait(5);
    Key("W", false);
    EXPECT_TRUE(shows_hazards());

    cars->KillAllCars();
    EXPECT_EQ(cars->totalCars, 0);
    // Takes the same vehicle out of the pool by hand, as the spawner might pick another. Initiate
    // has to clear the hazard lights left from the crash.
    car.Owner().SetPose(lane.PoseAt(20));
    car.Owner().SetActive(true);
    car.Initiate(*cars, node);
    EXPECT_FALSE(shows_hazards());
    // The car was given a node that is local to this test, so it goes back to the pool before that
    // node ceases to exist.
    car.KillMe();
}

TEST_F(Traffic, AWalkerOnTheZebraClosesItAndThenFreesIt) {
    StartQuietly();
    const Object& zebra = RequireObject("zebra");
    const auto& line = *zebra.Parent()->GetInTree<TrecerePietoni>();
    AI_TrafficHumans& people = *FindAll<AI_TrafficHumans>().front();
    people.ChangeTarget(NewObject("target", zebra.WorldPose()));
    // From 8.5 metres on one side of the zebra's middle to 8.5 on the other. The walker is on the
    // road after 6 seconds and across after 18.
    const Footway across{{zebra.TransformPoint(-kRight * 8.5), zebra.TransformPoint(kRight * 8.5)}, true};
    people.Spawn(across, across.ends[0]);
    Wait(6);
    EXPECT_TRUE(line.SaysStop());
    Wait(12);
    EXPECT_FALSE(line.SaysStop());
}

TEST_F(Traffic, WalkersTakeThePavementsInTheirOrder) {
    StartQuietly();
    AI_TrafficHumans& people = *FindAll<AI_TrafficHumans>().front();
    const Vec3 target{0, 800, 0};
    people.ChangeTarget(NewObject("target", {target}));
    people.footways.clear();
    // Eight pavements at x -70 to 70 in steps of 20, all within the allowed distances from the
    // target. The nearest are those in the middle, so taking 0 and 1 shows that the order of the
    // list counts and not the distance.
    for (int k = 0; k < 8; ++k) {
        const Vec3 kerb = target + Vec3{20.0 * k - 70, 0, 30};
        people.footways.push_back({{kerb, kerb + kForward * 4}});
    }
    people.minimumDistance = 15;
    people.maximumDistance = 90;
    people.maxHumans = 2;
    for (int round = 0; round < 3; ++round) {
        Wait(2.5);
        std::vector<int> taken;
        // Works out the pavement from the walker's x: at -50 it is (-50 + 70) / 20 = 1. The
        // pavements run along z, so walking does not change the result.
        for (const Object* pooled : RequireObject("trafficPool").Children())
            if (pooled->IsActive() && pooled->Get<AI_Human>())
                taken.push_back(static_cast<int>(std::lround((pooled->Position().x - target.x + 70) / 20)));
        // The pool keeps its own order, which says nothing about the pavements.
        std::ranges::sort(taken);
        EXPECT_EQ(taken, (std::vector<int>{0, 1})) << "round " << round;
        people.KillAllCars();
    }
}

TEST_F(Traffic, ABikeRidesItsBendsUpright) {
    StartQuietly();
    AI_TrafficBikes& bikes = *FindAll<AI_TrafficBikes>().front();
    // A few nodes before a sharp bend.
    const auto is_before_a_bend = [](const Waypoint* node) {
        const Waypoint* ahead = node;
        // Goes up to six nodes on and compares the leg that leaves there with the leg that leaves
        // the first node. More than 45 degrees between them is a sharp bend.
        for (int i = 0; i < 6 && ahead->FirstNext(); ++i) ahead = ahead->FirstNext();
        return ahead != node && ahead->FirstNext() &&
               AngleBetween(node->FirstNext()->position - node->position,
                            ahead->FirstNext()->position - ahead->position) > 45;
    };
    const auto found = std::ranges::find_if(bikes.waypoints, is_before_a_bend);
    ASSERT_NE(found, bikes.waypoints.end());
    const Waypoint& start = **found;
    bikes.ChangeTarget(NewObject("target", {start.position}));
    auto& bike = static_cast<AI_Bike&>(bikes.Spawn(start));
    double most_turn = 0, most_tilt = 0;  // degrees a second, degrees
    for (int i = 0; i < 150; ++i) {
        const double heading = bike.Owner().Heading();
        Wait(0.1);
        // DeltaAngle copes with the step from 359 to 1, which is a turn of 2 degrees and, over a
        // tenth of a second, a rate of 20 a second.
        most_turn = std::max(most_turn, std::abs(DeltaAngle(heading, bike.Owner().Heading())) / 0.1);
        most_tilt = std::max(most_tilt, AngleBetween(bike.body->Up(), bike.Owner().Up()));
    }
    // Without this the check on the tilt would also pass for a bike that went straight on or was
    // taken off the road.
    EXPECT_GT(most_turn, 10) << bike.IsLive() << " " << bike.Speed();  // it did take a bend
    EXPECT_LT(most_tilt, 0.01);
}

TEST_F(Traffic, ATrailerHoldsAGateOpenBehindItsTruck) {
    StartQuietly();
    auto& gate = RequireObject("yard_gates/gate").Require<Barrier>();
    const Object& leaf = gate.Owner().Require("leaf");
    const Vec3 shut = leaf.Position();
    gate.Open();
    gate.HoldTrailer();
    // The gate has been told to close, but the hold for the trailer outweighs that until
    // CloseTrailer releases it.
    gate.Close();
    Wait(3);
    EXPECT_GT(glm::distance(leaf.Position(), shut), 8);
    gate.CloseTrailer();
    Wait(3);
    EXPECT_LT(glm::distance(leaf.Position(), shut), 0.01);
}

TEST_F(Traffic, AtABorderOnlyThoseInViewDriveOnInTheNextRegion) {
    StartQuietly();
    const int region = RegionOfCity(0);
    // A motorway lane that ends at the border, which shows in its first following lane belonging
    // to another region.
    const Lane& leaving = *std::ranges::find_if(graph.lanes, [&](const Lane& lane) {
        return lane.kind == LaneKind::kMotorway && lane.region == region && graph.lanes[lane.next[0]].region != region;
    });
    const double end = leaving.path.Length();
    PlaceRig(main->truck->Owner(), leaving.path.PoseAt(end - 45));
    Wait(1);
    // One car is far from the rig and the other just ahead of it at the border. After the switch
    // the first must not drive on as a stray.
    const AI_Vehicle& unseen = SpawnAt(Motorway().path.Start());
    const AI_Vehicle& ahead = SpawnAt(leaving.path.End());
    Wait(0.5);

    SwitchRegion(RegionScene(region), RegionScene(graph.lanes[leaving.next[0]].region));
    Wait(0.1);
    EXPECT_FALSE(unseen.IsLive() && unseen.IsStray());
    Wait(3);
    ASSERT_TRUE(ahead.IsLive());
    // Being live is not enough: the car must still be moving, and near the border, after the
    // region behind it has changed.
    EXPECT_GT(ahead.Speed(), 3);
    EXPECT_LT(glm::distance(ahead.Owner().Position(), leaving.path.End()), 50);
}

}  // namespace
}  // namespace fw
