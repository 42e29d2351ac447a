#include "game/cameras/camera_controller.h"
#include "game/cameras/minimap.h"
#include "game/gameplay/game_fixture.h"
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
    EXPECT_FALSE(main->minimap->RoutePoints().empty());

    main->TakeJob(*companies.back()->easy_jobs[0]);
    Wait(2);
    EXPECT_LT(CameraDistanceTo(*companies.back()->trailer_spawn), 20);
    EXPECT_TRUE(main->minimap->RoutePoints().empty());

    // A pause puts the lesson away, and must not keep the controls.
    Wait(5);
    Press("Escape");
    Press("Escape");
    EXPECT_TRUE(IsFreeToDrive());
}

}  // namespace
}  // namespace fw
