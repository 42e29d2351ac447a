/*
 * Walks the driver out of the truck, around it and back, and checks his gait, the camera and the
 * parked truck. The way out and the way in both take time, so tests either wait for the end, as
 * GetOut does, or act in the middle on purpose. main->driver_mode changes early on that way, while
 * driver->IsLive is what GetOut waits for. Movement is measured from the driver's position before
 * and after a wait.
 */
#include "engine/physics/collider.h"
#include "game/cameras/camera_controller.h"
#include "game/gameplay/game_fixture.h"
#include "game/gameplay/on_foot/third_person_player.h"
#include "game/world/point.h"

namespace fw {
namespace {

class OnFoot : public GameTest {
protected:
    // A failed ASSERT leaves only this helper and not the test that called it.
    void GetOut() {
        Start();
        Press("G");
        Wait(4);
        ASSERT_TRUE(main->driver->IsLive());
    }
    Vec3 Place() const { return main->driver->Owner().Position(); }
    // Measures the straight line between start and end, so a curved run gives less than the path
    // he took.
    double Covered(double seconds) {
        const Vec3 from = Place();
        Wait(seconds);
        return glm::distance(from, Place());
    }
    // Samples the height 0.2 seconds after the key is released, then waits another second so that
    // he has landed before the next measurement.
    double JumpHeight() {
        const double ground = Place().y;
        Press("Space");
        Wait(0.2);
        const double height = Place().y - ground;
        Wait(1);
        return height;
    }
};

TEST_F(OnFoot, TwoKeysRunNoFasterThanOneAndTowardsTheCameraIsStraight) {
    GetOut();
    Key("S", true);
    // Gives him time to reach full speed before it is measured.
    Wait(1.5);
    EXPECT_NEAR(Covered(1), Gait::kRunSpeed, 0.1);
    Key("D", true);
    Wait(0.5);
    // A quarter of a second should cover a quarter of the run speed. Adding the two directions
    // without limiting their sum would give about 1.41 times as much.
    EXPECT_NEAR(Covered(0.25), Gait::kRunSpeed / 4, 0.1);
    Key("S", false);
    Key("D", false);
    Wait(1);
    EXPECT_LT(Covered(1), 0.01);
}

TEST_F(OnFoot, ACrouchForbidsJumpsAndLastsWhileTheCeilingIsLow) {
    GetOut();
    EXPECT_GT(JumpHeight(), 0.6);
    Press("C");
    // Crouching, the same key must leave him on the ground.
    EXPECT_NEAR(JumpHeight(), 0, 0.05);

    // Hung low over his place while he crouches, so that the next C, which asks him to stand,
    // cannot be obeyed yet.
    Object& ceiling = NewObject("ceiling", {Place() + kUp * 1.3});
    ceiling.Add<BoxCollider>(Vec3{1, 0.2, 1});
    Press("C");
    Wait(0.5);
    EXPECT_TRUE(main->driver->gait.Crouch);
    Destroy(ceiling);
    Wait(0.5);
    // No key is pressed after the ceiling is gone: the wish to stand is remembered and carried out
    // once there is room.
    EXPECT_FALSE(main->driver->gait.Crouch);
}

TEST_F(OnFoot, TheTruckStaysWhereItWasLeftEvenWhenRunInto) {
    GetOut();
    const Vec3 parked = main->truck->Owner().Position();
    Key("D", true);
    Wait(0.7);
    Key("D", false);
    // The long wait lets even a slow creep add up to more than the 0.1 allowed.
    Wait(30);
    EXPECT_LT(glm::distance(parked, main->truck->Owner().Position()), 0.1);
}

TEST_F(OnFoot, TheKeysRestUntilTheDriverIsBackInHisSeat) {
    GetOut();
    Press("G");
    Wait(0.5);
    // Pressed while he is still climbing in. If the key were heard, he would turn round and
    // driver_mode would be true again.
    Press("G");
    EXPECT_FALSE(main->driver_mode);
    Wait(3);
    EXPECT_TRUE(IsFreeToDrive());
}

TEST_F(OnFoot, CalledBackHalfWayOutHeStaysInTheCab) {
    Start();
    Press("G");
    // One second is well short of the four that GetOut allows, so he is called back before he is
    // live.
    Wait(1);
    main->DriverInOut();
    Wait(4);
    EXPECT_FALSE(main->driver->IsLive());
    EXPECT_TRUE(IsFreeToDrive());
}

TEST_F(OnFoot, ADinersMarkerReturnsWhenHeIsCalledBackFromIt) {
    GetOut();
    const std::vector<Point*> points = FindAll<Point>();
    // Takes the first point whose object carries this tag. The loaded world must contain one, as
    // the result is dereferenced at once.
    const Point& diner = **std::ranges::find(points, "point_eat", [](Point* point) { return point->Owner().tag; });
    main->driver->GetOut(diner.Owner());
    Wait(1);
    // The marker has to be hidden first, or finding it active at the end would mean nothing.
    ASSERT_FALSE(diner.to_hide->IsActive());
    main->DriverInOut();
    Wait(6);
    EXPECT_TRUE(diner.to_hide->IsActive());
}

TEST_F(OnFoot, GettingOutAndInTurnsNoCamera) {
    Start();
    const Object& camera = main->main_camera->Owner();
    const auto off_the_truck = [&] { return std::abs(DeltaAngle(main->truck->Owner().Heading(), camera.Heading())); };
    Wait(2);
    EXPECT_LT(off_the_truck(), 2);
    Press("G");
    // Samples while he is still on his way, when the mode has already changed but the camera must
    // not have swung.
    Wait(1.5);
    EXPECT_TRUE(main->driver_mode);
    EXPECT_LT(off_the_truck(), 2) << "on his way out";
    Wait(3);
    Press("G");
    Wait(1.5);
    EXPECT_FALSE(main->driver_mode);
    EXPECT_LT(off_the_truck(), 2) << "on his way in";
}

TEST_F(OnFoot, TheCameraReturnsToHimAfterAPhoto) {
    GetOut();
    // Photo mode is entered from the pause and left before it ends, and the camera must then find
    // the driver and not the truck.
    main->Pause(true);
    main->PhotoMode(true);
    main->PhotoMode(false);
    main->Pause(false);
    Wait(3);
    EXPECT_LT(glm::distance(main->main_camera->Owner().Position(), Place()), 5);
}

TEST_F(OnFoot, OutOfTruck32HeStandsOnTheGroundWithinReachOfTheDoorWhicheverWayItFaces) {
    Level::SetVehicle(32);
    Start();
    for (const double heading : {0, 180}) {
        main->truck->Owner().SetRotation(Yaw(heading));
        Wait(1);
        Press("G");
        Wait(5);
        EXPECT_NEAR(Place().y, 0, 0.2) << heading;
        // Measured in the truck's own axes, so one limit serves both headings. The door is on the
        // negative x side.
        EXPECT_LT(main->truck->Owner().InverseTransformPoint(Place()).x, -1.3) << heading;
        EXPECT_TRUE(IsShown("btn_get_in")) << heading;
        // Puts him back in the cab for the next heading.
        Press("G");
        Wait(4);
    }
}

}  // namespace
}  // namespace fw
