/*
 * Plays a double-trailer job through the game itself. The job is stored before Start, which then
 * has to deliver a truck with both trailers coupled. The W key drives it off.
 */
#include "../gameplay/game_fixture.h"
#include "engine/physics/rigid_body.h"
#include "game/profile/job.h"
#include "game/vehicle/trailer.h"

namespace fw {
namespace {

using DoubleSet = GameTest;

TEST_F(DoubleSet, ADoubleJobTakesBothTrailersAlong) {
    StoreJob(kCargoImportedBeer);
    Start();
    Vehicle& truck = *main->truck;
    ASSERT_TRUE(truck.trailer);
    const std::vector<Handle<Trailer>>& set = truck.trailer->Train();
    ASSERT_EQ(set.size(), 2);
    EXPECT_EQ(truck.trailer.get(), set.front().get());
    // Both trailers must be moved by the physics, not carried along as fixed bodies.
    for (const Trailer* towed : set) EXPECT_FALSE(towed->rigidbody->IsKinematic());

    const Object& last = set.back()->Owner();
    const Vec3 start = last.Position();
    Key("W", true);
    Wait(4);
    Key("W", false);
    EXPECT_GT(glm::distance(last.Position(), start), 5);
    EXPECT_GT(last.Up().y, 0.99);
    EXPECT_EQ(truck.damage + set.front()->damage + set.back()->damage, 0);
}

}  // namespace
}  // namespace fw
