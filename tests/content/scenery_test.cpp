/*
 * Instantiates scenery by name in an engine, runs frames and checks what play depends on: clear
 * lanes, markers that return on time, and props that react to the right bodies. The fixture
 * registers the scenery before a test asks for any, and a test lets time pass through Wait. Bodies
 * that drift without gravity stand in for trucks, traffic and debris, so that where they are at a
 * given moment can be worked out from speed and time. The buildings are checked apart from the
 * engine, as bare meshes.
 */
#include "content/scenery/scenery.h"

#include <gtest/gtest.h>

#include "content/scenery/buildings.h"
#include "content/shapes/mesh_builder.h"
#include "engine/core/clock.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/texture.h"
#include "engine/scene/art.h"
#include "engine/scene/scene.h"
#include "game/layer_matrix.h"
#include "game/layers.h"
#include "game/profile/city.h"
#include "game/profile/level.h"
#include "game/world/car_wash.h"
#include "game/world/coin3d.h"
#include "game/world/point.h"
#include "game/world/police.h"
#include "game/world/props/birds.h"
#include "game/world/props/loose_objects.h"
#include "game/world/props/particle_push.h"
#include "game/world/props/reflection.h"
#include "game/world/props/turning.h"
#include "game/world/props/visibility.h"

namespace fw {
namespace {

class Scenery : public testing::Test {
protected:
    // The engine is a member, so it exists before this body runs, and each test starts with a new
    // one.
    Scenery() {
        SetUpLayerMatrix();
        RegisterScenery();
    }

    void Wait(double seconds) {
        // Runs whole frames, so a wait can end a fraction of a frame late. Checks on timing need a
        // margin wider than that.
        for (const double end = Now() + seconds; Now() < end;) engine.RunFrame(1.0 / 60);
    }

    // A weightless crate that drifts towards +z.
    static Object& Throw(int layer, const Vec3& from, double speed) {
        Object& crate = NewObject("crate", {from});
        crate.SetLayer(layer);
        crate.Add<BoxCollider>(Vec3{1});
        RigidBody& body = crate.Add<RigidBody>(1000);
        body.SetUseGravity(false);
        body.SetVelocity(kForward * speed);
        return crate;
    }

    Engine engine;
};

TEST_F(Scenery, EachStopHasItsPointAndAClearLane) {
    const struct {
        const char* facility;
        const char* tag;
        // Holds for the stops that give no width of their own; the toll's lane is narrower.
        double lane_half_width = 4.5;
    } stops[] = {{"fuel", "point_gas"},           {"service", "point_service"}, {"motel", "point_sleep"},
                 {"diner", "point_eat"},          {"wash", "point_wash"},       {"weighbridge", "point_weight"},
                 {"police", "point_police"},      {"toll", "point_pay", 2.45},  {"ferry_france", "point_ferry"},
                 {"ferry_london", "point_ferry2"}};
    for (const auto& stop : stops) {
        SCOPED_TRACE(stop.facility);
        Object& facility = Instantiate(fmt::format("Facilities/{}", stop.facility));
        const Object& zone = facility.GetInTree<Point>()->Owner();
        EXPECT_EQ(zone.tag, stop.tag);
        EXPECT_TRUE(zone.Require<Collider>().IsTrigger() && zone.Layer() == kLayerZones);
        for (const Collider* collider : facility.AllInTree<Collider>()) {
            const Bounds box = collider->WorldBounds();
            // An overlap test across the lane, for whatever begins before z 50. A box from x 3 to
            // 5 is in a lane of half width 4.5, but clear of the toll's 2.45.
            const bool in_lane =
                box.min.x < stop.lane_half_width && box.max.x > -stop.lane_half_width && box.min.z < 50;
            EXPECT_FALSE(in_lane && !collider->IsTrigger())
                << "solid at x " << box.Center().x << ", z " << box.Center().z;
        }
    }
}

TEST_F(Scenery, EachLandmarkIsSolidAndFitsItsSquare) {
    for (CityId city = 0; city < kCityCount; ++city) {
        const Object& landmark = Instantiate(fmt::format("Landmarks/{}", CityName(city)));
        EXPECT_TRUE(landmark.Get<Collider>()) << landmark.name;
        double reach = 0;
        for (const Vertex& vertex : landmark.Require<MeshRenderer>().mesh->Data().vertices) {
            // This has to come before the reach is taken: std::max keeps its first argument when
            // the second is not a number, so a broken vertex would go unnoticed there.
            ASSERT_TRUE(IsFinite(vertex.position) && IsFinite(vertex.normal)) << landmark.name;
            // A distance from the mesh's own origin, not a half side: a vertex 30 along one axis
            // and 40 along the other counts as 50 and fails.
            reach = std::max(reach, glm::length(OnMap(vertex.position)));
        }
        EXPECT_LE(reach, 45) << landmark.name;
    }
}

TEST_F(Scenery, MarkerReturnsThreeSecondsAfterTheLastExit) {
    Point& point = Instantiate("Points/point_warehouse").Require<Point>();
    point.Hide();
    // Starts a first countdown, which would end at 3 s. The Hide at 2 s must cancel it, so the
    // marker is still away at 7 s. The Unhide there starts a full new countdown: still away at 9.9
    // s, back at 10.1 s.
    point.Unhide();
    Wait(2);
    point.Hide();
    Wait(5);
    EXPECT_FALSE(point.to_hide->IsActive()) << "it came back under a truck that had returned";
    point.Unhide();
    Wait(2.9);
    EXPECT_FALSE(point.to_hide->IsActive());
    Wait(0.2);
    EXPECT_TRUE(point.to_hide->IsActive());
}

TEST_F(Scenery, PoliceFlashUntilTheyLeaveWithTheirZones) {
    Object& check = Instantiate("Facilities/police");
    Police& police = check.Require<Police>();
    const Object& trigger = check.Require("police_trigger");
    EXPECT_EQ(trigger.Parent()->Parent(), &check);
    // The two looks, at 0.25 s and 0.75 s, fall in opposite halves of the flashing, so the sirens
    // must have swapped in between.
    Wait(0.25);
    EXPECT_TRUE(police.siren_1->IsActive() && !police.siren_0->IsActive());
    Wait(0.5);
    EXPECT_TRUE(police.siren_0->IsActive() && !police.siren_1->IsActive());

    Point& point = *check.GetInTree<Point>();
    point.Hide();
    point.Unhide();
    // Longer than the three seconds after which a warehouse marker is back: the one at a police
    // check stays away.
    Wait(4);
    EXPECT_FALSE(point.to_hide->IsActive());
    police.HideThings();
    // Asks about the hierarchy, so it holds whether the trigger itself or something above it was
    // switched off.
    EXPECT_FALSE(trigger.IsActiveInHierarchy());
}

TEST_F(Scenery, WashRunsThereAndBackWhicheverWayItStands) {
    // Stands far from the origin and at an odd angle, so that a run reckoned along the world's
    // axes would miss its end points.
    CarWash& wash = Instantiate("Facilities/wash", {{900, 3, -40}, Yaw(130)}).Require<CarWash>();
    wash.Init();
    Wait(10);
    // Ten seconds is about the turning point, hence the wider tolerance. By twenty the run is over
    // and must have ended where it began.
    EXPECT_LT(glm::distance(wash.baza->Position(), wash.end_point->Position()), 0.5);
    EXPECT_TRUE(wash.IsWashing());
    Wait(10);
    EXPECT_LT(glm::distance(wash.baza->Position(), wash.start_point->Position()), 0.1);
    EXPECT_FALSE(wash.IsWashing());
}

TEST_F(Scenery, CoinPaysOnceAndStaysGone) {
    // Returns a handle, not a reference, because the coin may be destroyed while the test still
    // asks about it. The id is set after Instantiate, so a coin can find out that it was collected
    // only later; the Wait below gives it the frames for that.
    const auto place = [](int id) -> Handle<Coin3D> {
        Coin3D& coin = Instantiate("Props/coin").Require<Coin3D>();
        coin.coin_id = id;
        return coin;
    };
    const Handle<Coin3D> coin = place(7);
    coin->SetCollected();
    coin->SetCollected();
    const Handle<Coin3D> same = place(7), other = place(8);
    Wait(0.1);
    EXPECT_EQ(Level::GetGold(), 20);
    EXPECT_FALSE(coin || same);
    EXPECT_TRUE(other);
}

TEST_F(Scenery, FenceBreaksLooseOnlyAboveItsThreshold) {
    Object& piece = Instantiate("Props/fence");
    piece.Require<Fence>().MinImpactForce = 3000;
    // Whatever hits it without a body of its own has no mass to break it with.
    Collider& wall = NewObject("wall", {{20, 0.7, 0}}).Add<BoxCollider>(Vec3{1});
    static_cast<Component&>(piece.Require<Fence>()).OnContact({*piece.GetInTree<Collider>(), wall, kForward * 1e4, {}});
    EXPECT_FALSE(piece.Get<RigidBody>());
    // The slow crate is destroyed after 0.8 s, before the wait ends, so it is out of the way when
    // the next starts from the same place. At 1000 each, speeds of 2 and 4 multiply to 2000 and
    // 4000, either side of the threshold of 3000.
    Destroy(Throw(kLayerRig, {0, 0.7, -1}, 2), 0.8);
    Wait(1);
    EXPECT_FALSE(piece.Get<RigidBody>());
    Throw(kLayerRig, {0, 0.7, -1}, 4);
    Wait(1);
    EXPECT_TRUE(piece.Get<RigidBody>());
    // Once loose, the piece has a body in place of its Fence, so it cannot break a second time.
    EXPECT_FALSE(piece.Get<Fence>());
}

TEST_F(Scenery, NoBirdsFlyAtAnyQualityTheGameSets) {
    for (const Quality quality : {Quality::kLow, Quality::kMedium, Quality::kHigh}) {
        // Set before the perch is made, so that it holds from the perch's first frame.
        The<RenderSettings>().quality = quality;
        const Handle<Object> perch = Instantiate("Props/birds");
        Wait(5);
        EXPECT_TRUE(FindAll<BirdFlock>().empty()) << static_cast<int>(quality);
        Destroy(*perch);
        // Lets the destroyed perch go before the next quality is tried.
        Wait(0.1);
    }
}

TEST_F(Scenery, PalletTopplesForATruckButNotForTraffic) {
    const Object& pallet = Instantiate("Props/falling_object").Require("pallet");
    const double height = pallet.Position().y;
    Throw(kLayerTraffic, {-8, 1, -20}, 10);
    // At speed 10 the crate goes from z -20 to z 0 in these two seconds. The second crate gets
    // four: two to arrive and two for the pallet to fall.
    Wait(2);
    EXPECT_DOUBLE_EQ(pallet.Position().y, height);
    Throw(kLayerRigSensor, {8, 1, -20}, 10);
    Wait(4);
    EXPECT_LT(pallet.Position().y, height - 1);
}

TEST_F(Scenery, ZonesHideAndShowMeshesWhileSomethingIsInThem) {
    const auto mesh = std::make_shared<Mesh>(MeshData{});
    Object& zone = NewObject("zone");
    zone.Add<BoxCollider>(Vec3{4}).SetTrigger();
    const auto& own = zone.Add<MeshRenderer>(mesh, nullptr);
    Object& house = NewObject("house");
    const auto& roof = house.AddChild("roof").Add<MeshRenderer>(mesh, nullptr);
    zone.Add<ToggleObjectTrigger>();
    // Given the house, it must also reach the renderer on the roof, which is a child.
    zone.Add<DisableObjects>(house);

    Throw(kLayerDefault, {0, 0, -15}, 10);
    // The looks come at 0.75, 1.5 and 2.25 s, when the crate is at z -7.5, 0 and 7.5: before the
    // zone, in its middle and past it. The zone's own mesh shows while the crate is inside, and
    // the roof does the opposite.
    for (const bool inside : {false, true, false}) {
        Wait(0.75);
        EXPECT_EQ(own.IsLive(), inside);
        EXPECT_EQ(roof.IsLive(), !inside);
    }
}

TEST_F(Scenery, DetailGoesOnWeakDevices) {
    for (const int device : {1, 2}) {
        Level::SetDeviceRange(device);
        const Handle<AutoDestroy> detail = NewObject("detail").Add<AutoDestroy>();
        Wait(0.1);
        // The handle is null once the component is destroyed, which should happen for range 1 and
        // not for range 2.
        EXPECT_EQ(detail.get() != nullptr, device == 2);
    }
}

TEST_F(Scenery, PropsFollowTheMainCamera) {
    auto& camera = NewObject("MainCamera", {{30, 0, 0}}).Add<Camera>();
    Object& prop = NewObject("prop");
    prop.Add<LookAtCam>(false);
    prop.Add<LODcam>().lodDistances[kLayerBuildings] = 77;
    auto& reflection = prop.Add<Generate2DReflection>();
    const auto material = reflection.reflectingMaterial = std::make_shared<Material>();
    reflection.staticCubemap = std::make_shared<CubeMap>(4);
    reflection.useRealtimeReflection = true;
    Wait(0.1);
    // The camera is 30 along +x from the prop, and a heading of 0 looks along +z, so facing it is
    // a quarter turn.
    EXPECT_NEAR(prop.Heading(), 90, 1e-6);
    EXPECT_EQ(camera.layer_cull_distances[kLayerBuildings], 77);
    EXPECT_NE(material->reflection_map, reflection.staticCubemap);
    // No frame runs before the next check, so disabling must put the static cube map back by
    // itself.
    reflection.SetEnabled(false);
    EXPECT_EQ(material->reflection_map, reflection.staticCubemap);
}

TEST_F(Scenery, TurningAPivotLeavesTheSharedMeshAlone) {
    MeshBuilder builder;
    AddBuilding(builder, {0, 10, 12, 2, 1});
    const auto shared = std::make_shared<Mesh>(builder.Take());
    Object& house = NewObject("house");
    const auto& renderer = house.Add<MeshRenderer>(shared, nullptr);
    house.Add<RotatePivot180>();
    // Both are read after the turn. Had it been written into the shared mesh, the two would be
    // equal and the first check would fail. The second makes sure that the vertex is not so near
    // the axis that a half turn hardly moves it.
    const Vec3 before = shared->Data().vertices.back().position, after = renderer.mesh->Data().vertices.back().position;
    EXPECT_LT(glm::distance(after, before * Vec3{-1, 1, -1}), 1e-4);
    EXPECT_GT(glm::distance(after, before), 1);
}

TEST_F(Scenery, ParticlesPushWhatTheyHitAndTheirSourceBack) {
    const Object& target = Throw(kLayerDefault, {0, 0, 3}, 0);
    Object& source = Throw(kLayerDefault, {}, 0);
    // Placed by hand 0.6 short of the target's centre, a way it covers in 0.06 s. Both crates
    // start at rest without gravity, so any movement comes from the particle.
    source.Add<ParticleSystem>().particles.push_back({.position = kForward * 2.4, .velocity = kForward * 10.0});
    source.Add<teste>();
    source.Add<Particel_Collider>();
    Wait(0.5);
    EXPECT_GT(target.Position().z, 3);
    EXPECT_LT(source.Position().z, 0);
}

TEST(Buildings, StayOnTheirPlotInEveryCity) {
    constexpr double kOverhang = 1.2;  // eaves and awnings
    for (CityId city = 0; city < kCityCount; ++city)
        for (const int storeys : {1, 4, 12}) {
            const BuildingPlan plan{city, 7.0 + city, 12, storeys, static_cast<std::uint64_t>(city + storeys)};
            MeshBuilder mesh;
            // The near and the distant form go into one builder, so that the loop below holds both
            // to the same plot.
            AddBuilding(mesh, plan);
            AddDistantBuilding(mesh, plan);
            // The plot is centred on x 0 and runs from its front at z 0 back to its depth. A plan
            // 10 wide may reach 6.2 to either side.
            const Bounds plot{{-plan.width / 2 - kOverhang, -2, -kOverhang},
                              {plan.width / 2 + kOverhang, 60, plan.depth + kOverhang}};
            for (const Vertex& vertex : mesh.Data().vertices)
                ASSERT_TRUE(plot.Contains(vertex.position)) << CityName(city) << ", " << storeys << " storeys";
        }
}

}  // namespace
}  // namespace fw
