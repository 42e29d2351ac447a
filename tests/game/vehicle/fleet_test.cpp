// The game's own trucks and trailers, where the other driving tests use bare rigs.
#include <gtest/gtest.h>

#include "app/app.h"
#include "content/vehicles/test_rig.h"
#include "engine/core/clock.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/art.h"
#include "game/profile/job.h"
#include "game/profile/level.h"
#include "game/vehicle/physics/rig.h"
#include "game/vehicle/physics/vehicle_controller.h"
#include "game/vehicle/trailer.h"
#include "game/vehicle/truck_rules.h"
#include "game/vehicle/vehicle.h"
#include "game/vehicle/vehicle_resources.h"

namespace fw {
namespace {

// A truck's id wraps round this count to pick its trailer, so truck 23 gets trailer 3.
constexpr int kCargos = 20;

class Fleet : public testing::TestWithParam<int> {
protected:
    // Tests the condition before each frame and once more after the loop, so a condition that
    // first holds on the very last frame still counts.
    bool Within(double seconds, const std::function<bool()>& done) {
        for (const double end = Now() + seconds; Now() < end && !done();) app.engine.RunFrame();
        return done();
    }

    App app;
};

TEST_P(Fleet, ReversesUnderATrailerAndTowsItAtItsTopSpeed) {
    const int id = GetParam();
    BuildTestTrack({}, 20000);
    AddVehicleResources();
    // The trailer waits behind the truck, which starts at the origin and has to back up to it.
    const Pose yard{{0, kHitchHeight, -9}};
    // The double set comes along whole only on its own job, which DoubleSet gives it; these trucks take the next.
    const int cargo = id % kCargos == kCargoImportedBeer ? kCargoImportedBeer + 1 : id % kCargos;
    Instantiate(fmt::format("Trailers/trailer{}", cargo), yard).Require<IAttachable>().Init(false);
    Vehicle& truck = Instantiate(fmt::format("Trucks/truck{}", id), Pose{}).Require<Vehicle>();
    truck.InitVehicle(VehicleMode::Driven);
    VehicleController& driver = *truck.vehicleController;
    app.engine.RunFor(3);

    driver.GearReverse();
    // This has to be an ASSERT, since the steps after it dereference the trailer.
    ASSERT_TRUE(Within(30, [&] {
        // Cutting the gas from 4 up keeps the approach slow.
        driver.gas = driver.vehicleSpeed_Km < 4 ? 0.3 : 0;
        return static_cast<bool>(truck.trailer);
    }));
    driver.gas = 0;
    driver.brakeValue = 1;
    // Within gives true as soon as the trailer passes 2 m/s, so false means that it stayed below
    // that throughout the two seconds.
    EXPECT_FALSE(Within(2, [&] { return truck.trailer->rigidbody->Speed() > 2; })) << "the coupling kicked";

    driver.GearForward();
    driver.gas = 1;
    driver.brakeValue = 0;
    // Within 1 km/h of the top speed is enough.
    EXPECT_TRUE(Within(150, [&] { return truck.rigidbody->Speed() * kKmhPerMps > *TopSpeed(id) - 1; }));
    EXPECT_EQ(truck.damage + truck.trailer->damage, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryTruck, Fleet, testing::Range(0, Level::total_trucks));

}  // namespace
}  // namespace fw
