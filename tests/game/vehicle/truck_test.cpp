/*
 * Tests one truck on the bare track: engine wear, speed keeping, crashes, surfaces, cab displays,
 * kerbs, the driver, wipers and skidmarks. The usual pattern is to set a speed, let the park run
 * for a stretch of simulated time, and read the truck's fields or its child objects. Time matters
 * throughout, because fuel, crash counting, doors and wipers go by the clock. Tests that need
 * another truck or none build a TruckPark of their own in place of the fixture's.
 */
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/text_mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/art.h"
#include "engine/scene/scene.h"
#include "game/layers.h"
#include "game/profile/level.h"
#include "game/surfaces.h"
#include "game/vehicle/effects/skidmarks.h"
#include "game/vehicle/parts/water_drops_animator.h"
#include "game/vehicle/physics/drivetrain.h"
#include "game/vehicle/physics/rig.h"
#include "game/vehicle/physics/vehicle_controller.h"
#include "game/vehicle/truck_rules.h"
#include "support/truck_park.h"

namespace fw {
namespace {

// The rows sit on both sides of each damage step: up to 5 costs nothing, from 6 a tenth, from 31 a
// quarter, from 51 two fifths. Lack of oil takes up to a tenth of the power and a twentieth of the
// torque, and the two shares multiply: with no oil and damage 51, power is 500 * 0.6 * 0.9 = 270.
TEST(TruckRules, OilAndDamageTakeTheirShareOfThePower) {
    const struct {
        double oil;
        int damage;
        double power, torque;
    } cases[] = {{1, 5, 500, 2000},  {1, 6, 450, 1800},  {1, 30, 450, 1800},  {1, 31, 375, 1500},
                 {1, 50, 375, 1500}, {1, 51, 300, 1200}, {0.5, 0, 475, 1950}, {0, 51, 270, 1140}};
    for (const auto& c : cases) {
        const EngineOutput output = Worn({500, 2000}, c.oil, c.damage);
        EXPECT_DOUBLE_EQ(output.power, c.power) << c.oil << ", " << c.damage;
        EXPECT_DOUBLE_EQ(output.torque, c.torque) << c.oil << ", " << c.damage;
    }
}

class Truck : public testing::Test {
protected:
    // Gives the truck time to settle on its wheels. These 2.5 seconds count towards anything a
    // test measures from the start.
    void SetUp() override { park.Run(2.5); }

    // The short run after the change lets the truck's own updates see the new speed before a test
    // acts on it.
    void RollAt(double kmh) {
        SetRolling(truck, kmh);
        park.Run(0.05);
    }
    double Kmh() const { return truck.rigidbody->Speed() * kKmhPerMps; }

    // Must stay above `truck`, whose initialiser already uses the park.
    TruckPark park;
    Vehicle& truck = park.AddTruck();
};

TEST_F(Truck, FuelAndOilGoOnlyWhileTheEngineRuns) {
    // With the 2.5 seconds of SetUp the engine has run for 63.5 seconds. The 21 units burnt fit
    // one unit every 3 seconds, with the next not due before 66.
    park.Run(61);
    EXPECT_EQ(truck.current_fuel_left, 1400 - 21);
    EXPECT_NEAR(truck.oil_percent, 0.97, 1e-9);
    truck.engine_on = false;
    park.Run(30);
    EXPECT_EQ(truck.current_fuel_left, 1400 - 21);
    EXPECT_NEAR(truck.oil_percent, 0.97, 1e-9);
}

TEST_F(Truck, TheTopSpeedHolds) {
    RollAt(140);
    // Only a fifth of a second has passed since the truck was set to 140, so the excess is cut off
    // at once and not left to drag.
    park.Run(0.15);
    EXPECT_NEAR(Kmh(), 103, 1);
}

TEST_F(Truck, CruiseControlHoldsTheSpeedUntilAnyBrakeIsUsed) {
    truck.CruiseControl(true);
    EXPECT_FALSE(truck.cruiseControl) << "at a standstill";
    // Handbrake takes no argument, so its entry ignores the flag and brake(false) calls it a
    // second time. It stands last, where no later round has to start from what that leaves behind.
    const std::function<void(bool)> brakes[] = {[&](bool on) { truck.PedalBrake(on); },
                                                [&](bool on) { truck.EngineBrake(on); },
                                                [&](bool) { truck.Handbrake(); }};
    for (const auto& brake : brakes) {
        RollAt(60);
        truck.CruiseControl(true);
        // Long enough for a coasting truck to lose speed, so staying near 60 shows that the cruise
        // control is at work.
        park.Run(10);
        EXPECT_NEAR(Kmh(), 60, 1);
        brake(true);
        park.Run(0.1);
        EXPECT_FALSE(truck.cruiseControl);
        brake(false);
    }
}

TEST_F(Truck, CruiseControlLetsGoOfATruckThatIsSetDownElsewhere) {
    RollAt(90);
    truck.CruiseControl(true);
    // Setting the rig down takes its speed away. A cruise control still engaged would pull the
    // truck back up to 90 from its new place.
    PlaceRig(truck.Owner(), {{50, 0.3, 0}});
    park.Run(0.1);
    EXPECT_FALSE(truck.cruiseControl);
    EXPECT_LT(Kmh(), 5);
}

TEST_F(Truck, ACrashCountsOnceByItsSpeedAndItsVictim) {
    // The damage grows with the speed, and the layer decides whether there is any: the road and
    // rigs do none even at 90. Money is lost in the traffic row alone.
    const struct {
        double kmh;
        int layer, damage, cost;
    } crashes[] = {{90, kLayerRoads, 0, 0},     {90, kLayerRig, 0, 0},      {10, kLayerBuildings, 1, 0},
                   {20, kLayerRemote, 2, 0},    {40, kLayerTraffic, 5, 50}, {70, kLayerBuildings, 10, 0},
                   {90, kLayerBuildings, 15, 0}};
    for (const auto& crash : crashes) {
        SCOPED_TRACE(crash.kmh);
        // Long enough for the crash of the previous row to be over, so that this one is counted
        // afresh.
        park.Run(2.1);
        RollAt(crash.kmh);
        const int damage = truck.damage, money = Level::GetMoney();
        Hit(truck, crash.layer, 3);
        // Follows with no time in between, so it belongs to the same crash and must add neither
        // damage nor cost.
        Hit(truck, crash.layer);
        EXPECT_EQ(truck.damage - damage, crash.damage);
        EXPECT_EQ(money - Level::GetMoney(), crash.cost);
        // Compares with the total and not with this row's share: the flag holds through the first
        // two rows and is gone from the third on.
        EXPECT_EQ(truck.flag_no_damage, truck.damage == 0);
    }
    // The rows add up to 1 + 2 + 5 + 10 + 15 = 33, which falls in the band from 31 to 50 where a
    // quarter of the power is lost.
    EXPECT_DOUBLE_EQ(truck.drivetrain->maxPower, truck.drivetrain->initialMaxPower * 0.75);
}

// Trucks and trailers, its own included, and the driver on foot touch it for nothing.
TEST_F(Truck, RigsAndTheDriverOnFootCostNothing) {
    // The same pause as between counted crashes, and a speed at which a building would do damage,
    // so a result of zero is down to the layers.
    park.Run(2.1);
    RollAt(60);
    for (int layer : {kLayerExterior, kLayerRig, kLayerWalker}) Hit(truck, layer, 2);
    EXPECT_EQ(truck.damage, 0);
    EXPECT_TRUE(truck.flag_no_damage);
}

TEST_F(Truck, AWallDentsThisTruckAloneUntilItIsRepaired) {
    // Pairs the two body meshes by identity. Trucks of one kind share them until one is dented, so
    // an undamaged twin serves as the reference.
    const auto meshes = [](const Vehicle& vehicle) {
        return std::pair(vehicle.Owner().Require<MeshRenderer>("cabin").mesh,
                         vehicle.Owner().Require<MeshRenderer>("parts").mesh);
    };
    const Vehicle& twin = park.AddTruck(0, VehicleMode::Showroom, {{50, 0, 0}});
    // The near face is at z 11.5. At 45 km/h, which is 12.5 metres a second, the truck gets there
    // within the second that follows.
    NewObject("wall", {{0, 2, 12}}).Add<BoxCollider>(Vec3{20, 4, 1});
    RollAt(45);
    park.Run(1);
    EXPECT_EQ(truck.damage, 5);
    EXPECT_NE(meshes(truck), meshes(twin));
    EXPECT_TRUE(truck.Owner().Require<AudioSource>("sound_crash_low").IsPlaying());

    truck.Repair();
    // Equal again means that the truck is back on the shared meshes, not on a copy that has been
    // beaten flat.
    EXPECT_EQ(meshes(truck), meshes(twin));
    EXPECT_EQ(truck.drivetrain->maxPower, truck.drivetrain->initialMaxPower);
}

TEST_F(Truck, VergesRumbleAndRaiseDust) {
    Level::SetDeviceRange(2);
    const auto& dust = truck.Owner().Require<ParticleSystem>("Wheel_Smoke");
    const auto& rumble = truck.Owner().Require<AudioSource>("sound_roll_offroad");
    // The verge comes first, so the second round, with no material set, also shows that dust and
    // rumble stop again.
    for (const SurfaceMaterial* surface : {&kOffRoadSurface, static_cast<const SurfaceMaterial*>(nullptr)}) {
        RequireObject("track").Require<Collider>().SetMaterial(surface);
        RollAt(40);
        park.Run(0.2);
        EXPECT_EQ(dust.IsPlaying(), surface != nullptr);
        // A source that plays at volume zero counts as silent.
        EXPECT_EQ(rumble.IsPlaying() && rumble.volume > 0, surface != nullptr);
    }
}

// The cab is hidden while the camera is outside, and must read right the moment the driver looks in.
TEST_F(Truck, TheCabShowsSpeedAndGear) {
    truck.ref_interior->SetActive(false);
    const auto shown = [&](std::string_view name) { return truck.Owner().Require(name).GetInTree<TextMesh>()->Text(); };
    const Object& needle = truck.Owner().Require("kmh");
    // Taken at a standstill, as the needle's rest angle need not be zero. The checks below measure
    // the turn away from it.
    const double rest = needle.LocalEulerAngles().z;
    RollAt(-8.5);
    // The digits drop the sign and the fraction and are padded to two places, so -8.5 reads 08.
    // The needle keeps the fraction and turns by the full 8.5.
    EXPECT_EQ(shown("int_digital_speed") + shown("int_digital_gear"), "08N");
    EXPECT_NEAR(DeltaAngle(rest, needle.LocalEulerAngles().z), 8.5 * truck.speedometer_factor, 1);
    truck.engine_on = false;
    park.Run(6);
    truck.ref_interior->SetActive(true);
    // With the engine off the speed display is blank, so the two texts together are just the P.
    EXPECT_EQ(shown("int_digital_speed") + shown("int_digital_gear"), "P");
    EXPECT_NEAR(DeltaAngle(rest, needle.LocalEulerAngles().z), 0, 0.1);
}

// A town's kerb across the plain, `ahead` metres in front of the truck: a steep face, and the pavement behind it.
void LayKerb(double ahead, double angle) {
    // The face climbs 0.1 over a depth of 0.08, a slope of about 51 degrees.
    constexpr double kHeight = 0.1, kFace = 0.08, kPavement = 100, kHalfWidth = 100;
    const auto at = [](double x, double y, double z) { return Vec3f(x, y, z); };
    // The turn is about the world's origin, so `ahead` is measured square to the kerb. Straight
    // ahead of the truck the distance is ahead / cos(angle): 8 metres at 50 degrees become about
    // 12.4.
    Object& kerb = NewObject("kerb", {{}, Yaw(angle)});
    kerb.SetLayer(kLayerRoads);
    // Two quads of two triangles each: points 0 to 3 form the face, and 1, 4, 5 and 2 the
    // pavement. They share the edge from 1 to 2, which leaves no gap for a wheel.
    kerb.Add<MeshCollider>(
        PrepareCollisionMesh({at(-kHalfWidth, 0, ahead), at(-kHalfWidth, kHeight, ahead + kFace),
                              at(kHalfWidth, kHeight, ahead + kFace), at(kHalfWidth, 0, ahead),
                              at(-kHalfWidth, kHeight, ahead + kPavement), at(kHalfWidth, kHeight, ahead + kPavement)},
                             {0, 1, 2, 0, 2, 3, 1, 4, 5, 1, 5, 2}));
}

// At walking pace, with the throttle opened wide whenever it falls below.
void Creep(TruckPark& park, Vehicle& truck, double seconds) {
    truck.vehicleController->GearForward();
    for (double driven = 0; driven < seconds; driven += Engine::kScriptedFrame) {
        // Decided anew before each frame, so the truck hovers around 5 km/h and meets the kerb
        // without a run-up.
        truck.vehicleController->gas = truck.rigidbody->Speed() * kKmhPerMps < 5 ? 1 : 0;
        park.app.engine.RunFrame();
    }
}

TEST(Kerbs, ATruckClimbsAKerbAtWalkingPaceButAPostOrAWallStopsIt) {
    const struct {
        int truck;
        bool trailer;
        double angle;
    } climbs[] = {{0, false, 0}, {0, false, 50}, {0, true, 0}, {0, true, 30}, {21, false, 20}, {39, true, 0}};
    for (const auto& c : climbs) {
        SCOPED_TRACE(testing::Message() << "truck " << c.truck << (c.trailer ? " towing" : "") << " at " << c.angle);
        // A fresh park for each row, since kerbs, trucks and trailers would otherwise pile up in
        // one scene.
        TruckPark park;
        Vehicle& truck = park.AddTruck(c.truck);
        if (c.trailer) ParkTrailerBehind(truck, TruckPark::kBareTrailer);
        LayKerb(8, c.angle);
        park.Run(2);
        Creep(park, truck, 25);
        // At 5 km/h, 25 seconds are worth about 35 metres. That leaves time to spare for the
        // climb, even where a slanting kerb is met later.
        EXPECT_GT(truck.Owner().Position().z, 20) << "held at the kerb";
        // The pavement's height. The tolerance is narrow enough to tell it from the plain at 0.
        EXPECT_NEAR(truck.Owner().Position().y, 0.1, 0.06);
    }

    const struct {
        const char* what;
        Vec3 size;
    } obstacles[] = {{"post", {0.3, 3, 0.3}}, {"wall", {10, 2.5, 0.3}}, {"parked car", {1.8, 1.45, 4.3}}};
    for (const auto& [what, size] : obstacles) {
        TruckPark park;
        Vehicle& truck = park.AddTruck();
        // Half its depth is added so that the near face is at z 8 whatever the size, and half its
        // height so that it stands on the ground. It is a little off the truck's centre line.
        NewObject(what, {{0.4, size.y / 2, 8 + size.z / 2}}).Add<BoxCollider>(size).Owner().SetLayer(kLayerBuildings);
        park.Run(2);
        Creep(park, truck, 15);
        // Fifteen seconds of free driving would carry the truck about 20 metres.
        EXPECT_LT(truck.Owner().Position().z, 8) << what;
    }
}

TEST_F(Truck, TheDriverGetsOutAndInAgainAndAgain) {
    const Object& door = truck.Owner().Require("door_l");
    const Object& figure = truck.Owner().Require("driver0");
    // The second round starts from what the first left behind, so a door or a figure that was not
    // put back would show.
    for (int round = 0; round < 2; ++round) {
        truck.ExitDriver();
        park.Run(0.3);
        EXPECT_TRUE(figure.IsActive());
        park.Run(5);
        // The figure is there while the driver climbs out and has to be gone once he is down.
        EXPECT_FALSE(figure.IsActive());
        truck.EnterDriver();
        park.Run(5);
        // Getting in leaves the door open. It is shut by the separate call that follows.
        EXPECT_GT(door.LocalEulerAngles().y, 85);
        truck.DoorOpenClose(false);
        park.Run(1);
        EXPECT_NEAR(DeltaAngle(0, door.LocalEulerAngles().y), 0, 1e-6);
    }
}

TEST_F(Truck, WipersFinishTheirSweepAndClearOnlyWhatTheyReach) {
    auto& drops = truck.Owner().Require<ParticleSystem>("Spashes_A").particles;
    const Object& arm = *truck.Owner().Require("wiper_masking_l").Parent();
    // Two drops above the arm's pivot, one within the blade's reach and one beyond it.
    for (double reach : {0.5, 1.5}) drops.push_back({.position = arm.LocalPosition() + Vec3{0.1, reach, 0}});
    truck.WiperSwitch();
    park.Run(0.5);
    // Switched off in mid sweep. Both drops are still there at this moment, so the one that goes
    // is cleared by the rest of the sweep.
    truck.WiperSwitch();
    EXPECT_EQ(drops.size(), 2);
    park.Run(2.5);
    EXPECT_EQ(drops.size(), 1);
    EXPECT_LE(DeltaAngle(0, arm.LocalEulerAngles().z), 5);
}

TEST(PaintedRain, ClearsInTwoStagesOnceForEachShower) {
    TruckPark park;
    auto& glass = NewObject("glass").Add<MeshRenderer>(nullptr, MakeMaterial());
    auto& rain = glass.Owner().Add<WaterDropsAnimator>(glass);
    // The expected stage after each wipe. A wipe after Init shows stage 0, the next two go on to 1
    // and 2, and a further one stays at 2. The second 0 is a new shower and starts over.
    for (int stage : {0, 1, 2, 2, 0, 1}) {
        if (stage == 0) rain.Init();
        rain.WipeWater();
        EXPECT_EQ(glass.SharedMaterial()->texture,
                  The<Art>().Load<Texture>(fmt::format("VehicleComponents/water_drops{}", stage)));
        park.Run(1.1);
    }
}

TEST(Skidmarks, TheOldestMarksMakeWayForNewOnes) {
    TruckPark park;
    auto& marks = Instantiate("VehicleComponents/Skidmarks").Require<Skidmarks>();
    // A mark of no strength is not laid, and the answer is again kNewStrip, so the next mark
    // begins a strip of its own.
    EXPECT_EQ(marks.AddSkidMark({}, kUp, 0, Skidmarks::kNewStrip, 0.3), Skidmarks::kNewStrip);
    int last = Skidmarks::kNewStrip;
    // Each call hands back the index of its mark, and passing that to the next call joins the two.
    // The marks lie one metre apart, so the strip's length in metres tells how many are kept.
    for (int metre = 0; metre < 1500; ++metre) last = marks.AddSkidMark({0, 0, metre}, kUp, 3, last, 0.3);
    // A frame has to pass before the mesh shows the new marks and its bounds can be read.
    park.app.engine.RunFrame();

    const Bounds& strip = marks.Owner().Require<MeshRenderer>().WorldBounds();
    EXPECT_NEAR(strip.max.z, 1499, 0.01);
    // The far end stands at the newest mark, while the length is limited to kMaxMarks. It is
    // therefore the oldest marks that have gone.
    EXPECT_NEAR(strip.Size().z, Skidmarks::kMaxMarks, 2);
    EXPECT_NEAR(strip.Size().x, 0.3, 0.01);
}

TEST(Skidmarks, AStripBeginsWhereItsSecondMarkIsLaid) {
    TruckPark park;
    auto& marks = Instantiate("VehicleComponents/Skidmarks").Require<Skidmarks>();
    int last = Skidmarks::kNewStrip;
    for (int metre = 0; metre < 3; ++metre) last = marks.AddSkidMark({0, 0, metre}, kUp, 1, last, 0.3);
    park.app.engine.RunFrame();

    const Bounds& strip = marks.Owner().Require<MeshRenderer>().WorldBounds();
    // The marks lie at 0, 1 and 2, but the first has nothing before it to be joined to. It draws
    // nothing, and the mesh runs from 1 to 2.
    EXPECT_NEAR(strip.min.z, 1, 0.01);
    EXPECT_NEAR(strip.max.z, 2, 0.01);
}

}  // namespace
}  // namespace fw
