#include "game/cameras/camera_controller.h"
#include "game/cameras/minimap.h"
#include "game/cameras/vehicle_cameras.h"
#include "game/gameplay/controls/input_controller.h"
#include "game/gameplay/game_fixture.h"
#include "game/layers.h"
#include "game/profile/city.h"

namespace fw {
namespace {

class Tutorial : public GameTest {
protected:
    double CameraDistanceTo(const Object& object) const {
        return glm::distance(main->main_camera->Owner().Position(), object.Position());
    }
};

TEST_F(Tutorial, ShowsTheWayToWorkAndThenTheTrailerOfTheJobThatWasTaken) {
    Level::SetSavedOnce(false);
    Level::SetGameCamera(kCameraInterior);
    Start();
    // The shots look at the truck from outside, though the player drives from the cab.
    const VehicleCameras& truck = main->truck->Owner().Require<VehicleCameras>();
    EXPECT_FALSE(truck.interiorMesh->IsActive());
    EXPECT_EQ(truck.exteriorMesh->Layer(), kLayerExterior);
    Wait(6.9);
    EXPECT_FALSE(main->panels.Panel_Tutorial_0->active);
    Wait(0.4);
    ASSERT_TRUE(main->panels.Panel_Tutorial_0->active);
    EXPECT_EQ(main->main_camera->curr_cam, kCameraInterior);

    // In haste, while the picture is still clearing.
    main->HidePoints();
    main->DrivingModeSet();
    Wait(2.5);
    const auto& companies = main->cities[main->GetCurrCity()]->companies;
    EXPECT_LT(CameraDistanceTo(companies.front()->Owner()), 10);
    EXPECT_FALSE(main->hud.black_transition->IsShown());
    Wait(4);
    EXPECT_TRUE(main->panels.Panel_Tutorial_1->active);
    EXPECT_TRUE(main->minimap->RoutePoints().empty());

    main->TakeJob(*companies.back()->easy_jobs[0]);
    Wait(2);
    EXPECT_LT(CameraDistanceTo(*companies.back()->trailer_spawn), 20);

    // A pause puts the lesson away, and must not keep the controls.
    Wait(5);
    Press("Escape");
    Press("Escape");
    EXPECT_TRUE(IsFreeToDrive());
}

// Paused and saved on its way in, a career would come back past its lessons with no way of driving chosen, and so
// with its gearbox in neutral.
TEST_F(Tutorial, EscapeLeavesTheOpeningAloneUntilTheWayOfDrivingIsChosen) {
    Level::SetSavedOnce(false);
    Level::SetSetDrivingPopup(false);
    Start();
    const auto escape_pauses = [&] {
        Press("Escape");
        const bool paused = MainGameplay::paused;
        if (paused) Press("Escape");
        return paused;
    };
    EXPECT_FALSE(escape_pauses());
    ASSERT_TRUE(Await([&] { return main->panels.Panel_Tutorial_0->active; }));
    EXPECT_FALSE(escape_pauses());

    main->inputController->Handlers().FindHandler("BtnCloseTutorial0")->action(0);
    ASSERT_TRUE(
        Await([&] { return main->panels.Panel_DrivingMode->active && !main->panels.Panel_Tutorial_0->active; }));
    EXPECT_FALSE(escape_pauses());
    EXPECT_FALSE(Level::GetSavedOnce());
    // The choice is made with keys too; none of them may drive.
    Key("W", true);
    EXPECT_EQ(main->Controls().gas, 0);
    Key("W", false);

    main->inputController->Handlers().FindHandler("BtnDrivingMode1")->action(0);
    Wait(1.5);
    EXPECT_FALSE(escape_pauses());
    ASSERT_TRUE(Await([&] { return main->panels.Panel_Tutorial_1->active; }));
    EXPECT_TRUE(escape_pauses());
    EXPECT_TRUE(Level::GetSavedOnce() && Level::GetSetDrivingPopup());
}

// A controller steers in every mode, so the chooser is skipped; the choice must still count as made, or the
// gearbox would wait in neutral for it for ever.
TEST_F(Tutorial, WithAControllerTheFirstLessonLeavesTheTruckInGear) {
    Level::SetSavedOnce(false);
    Level::SetSetDrivingPopup(false);
    Level::SetControllerConnected(true);
    The<Input>().Post(input_event::Controllers{{"Pad"}});
    Start();
    ASSERT_TRUE(Await([&] { return main->panels.Panel_Tutorial_0->active; }));
    main->inputController->Handlers().FindHandler("BtnCloseTutorial0")->action(0);
    ASSERT_TRUE(Await([&] { return main->panels.Panel_ControllerMapping->active; }));
    EXPECT_FALSE(main->panels.Panel_DrivingMode->active);
    main->ReturnToDriving();
    Wait(1);
    EXPECT_TRUE(Level::GetSetDrivingPopup());
    EXPECT_GE(main->truck->drivetrain->gear, kGearFirst);
}

}  // namespace
}  // namespace fw
