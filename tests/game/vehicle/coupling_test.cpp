/*
 * Follows a trailer through its life: picked up, lit, damaged, dropped, and drawn along behind a
 * remote truck. Two kinds of motion are used. Driven trucks are set rolling by SetRolling and then
 * left to run for a while, while the remote one is moved only by the poses it receives. Since the
 * state changes over time, most checks depend on the Run before them.
 */
#include "engine/scene/scene.h"
#include "game/layers.h"
#include "game/vehicle/physics/vehicle_controller.h"
#include "support/truck_park.h"

namespace fw {
namespace {

double Gap(const Object& a, const Object& b) { return glm::distance(a.Position(), b.Position()); }

TEST(Coupling, ReversingUnderATrailerTakesItOnAndLeavingItIsForGood) {
    TruckPark park;
    Vehicle& truck = park.AddTruck();
    Trailer& trailer = ParkTrailerBehind(truck, TruckPark::kBareTrailer, 4);
    truck.Headlights(kLowBeam);
    park.Run(1);
    EXPECT_FALSE(truck.trailer);

    // Rolling back at 6 km/h covers about 5 m in 3 s, enough to close the gap of 4.
    SetRolling(truck, -6);
    park.Run(3);
    ASSERT_EQ(truck.trailer.get(), &trailer);
    EXPECT_LT(Gap(trailer.Owner(), *truck.ref_trailer_attach), 0.02);
    EXPECT_TRUE(trailer.pozitii_spate.IsOn());
    EXPECT_GT(trailer.Owner().Require("foot").LocalPosition().y, 0);

    truck.PedalBrake(true);
    park.Run(2);
    // Uncoupled, the trailer is expected to come to rest 0.2 higher than it rode behind the truck.
    const Vec3 left_at = trailer.Owner().Position() + Vec3{0, 0.2, 0};
    truck.DetachTrailer();
    truck.PedalBrake(false);
    // Pulls away and then backs under the trailer again. A dropped trailer must neither couple a
    // second time nor be pushed along.
    for (double kmh : {10, -10}) {
        SetRolling(truck, kmh);
        park.Run(3);
    }
    EXPECT_FALSE(truck.trailer);
    EXPECT_LT(glm::distance(trailer.Owner().Position(), left_at), 0.02);
    EXPECT_FALSE(trailer.stops.IsOn() || trailer.pozitii_spate.IsOn());
}

TEST(Coupling, ATrailerTakesDamageOnlyInTowAndOnceASecond) {
    TruckPark park;
    Vehicle& truck = park.AddTruck();
    Trailer& parked = ParkTrailerBehind(truck, TruckPark::kBareTrailer, 50);
    Trailer& towed = ParkTrailerBehind(truck, TruckPark::kBareTrailer);
    park.Run(2);
    SetRolling(truck, 85);
    park.Run(0.05);
    // The towed trailer is hit twice with no time between, and the second hit must not count: the
    // damage is 5, not 10.
    for (Trailer* trailer : {&parked, &towed, &towed}) Hit(*trailer, kLayerBuildings, 2);
    EXPECT_EQ(parked.damage, 0);
    EXPECT_EQ(towed.damage, 5);
}

// A trailer that swings into its truck or into the trailer ahead is hurt; only the road and the driver are free.
TEST(Coupling, ATrailerPaysForAllButTheRoad) {
    TruckPark park;
    Vehicle& truck = park.AddTruck();
    Trailer& towed = ParkTrailerBehind(truck, TruckPark::kBareTrailer);
    park.Run(2);
    const struct {
        int layer, damage;
    } hits[] = {{kLayerRoads, 0}, {kLayerWalker, 0}, {kLayerRig, 5}, {kLayerExterior, 5}, {kLayerTraffic, 5}};
    for (const auto& hit : hits) {
        SCOPED_TRACE(hit.layer);
        // Outlasts the one-second pause after a hit, so each layer is judged on its own. The speed
        // is then set afresh.
        park.Run(1.1);
        SetRolling(truck, 85);
        park.Run(0.05);
        const int damage = towed.damage;
        Hit(towed, hit.layer);
        EXPECT_EQ(towed.damage - damage, hit.damage);
    }
    EXPECT_EQ(truck.damage, 0);
}

TEST(RemoteTruck, GlidesAfterItsOwnerWithItsTrainAndLeavesNothingBehind) {
    TruckPark park;
    const std::size_t roots = The<Scenes>().Target().Roots().size();
    Vehicle& truck = park.AddTruck(0, VehicleMode::Remote);
    truck.SpawnTrailer(TruckPark::kBareTrailer);
    // Replaces the trailer just spawned, so the root count at the end also covers the one that was
    // swapped out.
    truck.ChangeTrailer(TruckPark::kBareDoubleSet);
    park.Run(0.1);
    EXPECT_TRUE(IsFinite(truck.Owner().Position())) << "before the first pose";

    const Vec3 velocity{20, 0, 0};
    Pose pose{{500, 0, 500}, Yaw(90)};
    // Forty packets of 0.25 s at 20 m/s move the pose 5 m each time, 200 m in all. The 72 handed
    // over is the same speed in km/h.
    for (int packet = 0; packet < 40; ++packet, pose.position += velocity * 0.25) {
        truck.ReceivePose(pose, velocity, 72);
        truck.trailer->syncRotation = pose.rotation;
        park.Run(0.25);
        EXPECT_LT(glm::distance(truck.Owner().Position(), pose.position), 0.5) << packet;
    }
    const Object& second = truck.trailer->Train().back()->Owner();
    EXPECT_NEAR(Gap(second, *truck.ref_trailer_attach), 11, 0.01);
    EXPECT_NEAR(second.Heading(), 90, 1);
    EXPECT_GT(truck.hud_text_pos->Position().y, 4);
    EXPECT_LT(Gap(*truck.hud_text_pos, truck.Owner()), 6);

    Destroy(truck.Owner());
    park.Run(0.1);
    EXPECT_EQ(The<Scenes>().Target().Roots().size(), roots);
}

}  // namespace
}  // namespace fw
