#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/ui/text_input.h"
#include "game/cameras/camera_controller.h"
#include "game/gameplay/controls/touch_steering_wheel.h"
#include "game/gameplay/device_range.h"
#include "game/gameplay/game_fixture.h"
#include "game/layers.h"
#include "support/truck_park.h"

namespace fw {
namespace {

class HudControls : public GameTest {
protected:
    // Draws a finger round the rim between two bearings, in degrees from the top, and leaves it down.
    void Circle(const Object& wheel, int from, int to) {
        const Vec2 hub = wheel.Require<ui::Widget>().ScreenCenter();
        for (int bearing = from; bearing <= to; bearing += 15) {
            finger_ = hub + 80 * Vec2{std::sin(Radians(bearing)), -std::cos(Radians(bearing))};
            The<Input>().Post(input_event::Finger{1, finger_, true});
            Wait(0.04);
        }
    }
    void Lift() {
        The<Input>().Post(input_event::Finger{1, finger_, false});
        Wait(0.04);
    }

private:
    Vec2 finger_{};
};

TEST_F(HudControls, TheWheelFollowsAFingerOverTheTopUpToItsStop) {
    Level::SetDrivingMode(2);
    Start();
    const TouchSteeringWheel& wheel = *main->canvas_swheel;
    Circle(wheel.Owner(), -30, 30);
    EXPECT_NEAR(wheel.XAxis(), 0.5, 0.01);
    Circle(wheel.Owner(), 45, 210);
    EXPECT_EQ(wheel.XAxis(), 1);

    Lift();
    EXPECT_EQ(wheel.XAxis(), 0);
    EXPECT_GT(wheel.Angle(), 60);
    Wait(0.3);
    EXPECT_EQ(wheel.Angle(), 0);
}

TEST_F(HudControls, TheLongWheelSteersInTheModeOfTheButtons) {
    Level::SetDrivingMode(1);
    Start();
    Object& wheel = RequireObject("ui_steering_wheel");
    wheel.SetActive(true);
    Wait(0.1);
    Circle(wheel, 0, 375);
    EXPECT_NEAR(main->Controls().steer, 0.75, 0.01);
    Lift();
    Wait(1);
    EXPECT_EQ(main->Controls().steer, 0);
}

TEST_F(HudControls, ASignalActsOnceForEachPushAndTogglesOff) {
    Start();
    Key("E", true);
    Wait(0.5);
    EXPECT_TRUE(main->truck->rightBlinkers);
    Key("E", false);
    Press("Q");
    EXPECT_TRUE(main->truck->leftBlinkers && !main->truck->rightBlinkers);
    Press("Q");
    EXPECT_FALSE(main->truck->leftBlinkers);
}

TEST_F(HudControls, RealModeLeavesANewTruckIdlingAndGivesTheAutomaticBack) {
    Level::SetDrivingMode(static_cast<int>(DrivingMode::RealMode));
    Start();
    Press("Escape");
    Level::SetVehicle(2);
    main->ChangeVehicle();
    Press("Escape");
    Wait(3);
    EXPECT_LT(main->Controls().vehicleSpeed_Km, 0.5);
    EXPECT_TRUE(main->truck->engine_on);

    Level::SetDrivingMode(static_cast<int>(DrivingMode::SteerButtons));
    main->DrivingModeSet();
    Wait(6);  // for the tutorial's shot of the warehouse
    main->ReturnToDriving();
    Key("W", true);
    Wait(4);
    EXPECT_GT(main->truck->drivetrain->gear, kGearFirst);
}

TEST_F(HudControls, MirrorsStepThroughTheirModes) {
    Level::SetMirrorsMode(1);
    Start();
    const std::pair<bool, bool> views[] = {{false, true}, {true, false}, {true, true}, {false, false}};
    for (const auto& view : views) {
        EXPECT_EQ(std::pair(IsShown("ui_mirror_l"), IsShown("ui_mirror_r")), view) << Level::GetMirrorsMode();
        Press("M");
    }
    Level::SetRenderMirrors(false);
    Press("M");
    EXPECT_EQ(Level::GetMirrorsMode(), 0);
    EXPECT_FALSE(IsShown("btn_mirror_off"));
}

TEST_F(HudControls, KeysWorkWithThePanelsHiddenButNotWhilePausedOrOnFoot) {
    Start();
    Press("F2");
    EXPECT_FALSE(IsShown("btn_handbrake"));
    Press("Space");
    EXPECT_TRUE(main->truck->handbrake);

    Press("Escape");
    Press("Space");
    Press("Escape");
    EXPECT_EQ(main->Controls().handbrakeValue, 1);

    // A and D steer through the tilt, and only from the seat.
    const auto steering_after_a = [&] {
        Key("A", true);
        Wait(1);
        const double steering = main->Controls().steering;
        Key("A", false);
        Wait(1);
        return steering;
    };
    Press("G");
    ASSERT_TRUE(main->driver_mode);
    Key("W", true);
    EXPECT_EQ(main->Controls().gas, 0);
    Key("W", false);
    EXPECT_NEAR(steering_after_a(), 0, 0.01);
    Wait(5);
    Press("G");
    Wait(6);
    Press("F1");
    WaitForPanel();
    EXPECT_NEAR(steering_after_a(), 0, 0.01);
    Press("Return");
    EXPECT_LT(steering_after_a(), -0.3);
    Press("Space");
    EXPECT_TRUE(IsFreeToDrive());
}

// The discs sing under the brake pedal, never under the gas.
TEST_F(HudControls, TheBrakeDiscsAnswerTheBrakeKeyAlone) {
    Start();
    const auto& discs = main->truck->Owner().Require<AudioSource>("Audio System/sound_brake_disc");
    SetRolling(*main->truck, 70);
    Key("W", true);
    EXPECT_GT(main->Controls().vehicleSpeed, 40);
    EXPECT_FALSE(discs.IsPlaying());
    Key("W", false);
    Key("S", true);
    EXPECT_TRUE(discs.IsPlaying());
    Key("S", false);
}

TEST_F(HudControls, AControllerPluggedInOnTheRoadReachesEverything) {
    const auto chord = [&](const char* button) {
        Key("Pad LB", true);
        Press(button);
        Key("Pad LB", false);
    };
    Start();
    The<Input>().Post(input_event::Controllers{{"Pad"}});
    chord("Pad B");
    EXPECT_TRUE(main->truck->handbrake);
    EXPECT_FALSE(main->truck->cruiseControl);
    chord("Pad B");

    chord("Pad Start");
    WaitForPanel();
    EXPECT_TRUE(IsShown("Panel_ControllerMapping") && !MainGameplay::paused);
    Press("Pad A");

    The<Input>().Post(input_event::Stick{"Right Trigger", 1});
    Wait(3);
    EXPECT_GT(main->Controls().vehicleSpeed_Km, 10);
}

using DeviceClasses = GameTest;

TEST_F(DeviceClasses, EachSeesFartherThanTheOneBelow) {
    double buildings = 0;
    for (int device = -1; device <= 3; ++device) {
        SCOPED_TRACE(device);
        Level::SetDeviceRange(device);
        Start();
        const double seen = main->main_camera->cam->layer_cull_distances[kLayerBuildings];
        EXPECT_GT(seen, std::exchange(buildings, seen));
        EXPECT_EQ(The<RenderSettings>().fog, device == 3);
        EXPECT_EQ(The<Clock>().step_time == 0.02, device >= 2);
        EXPECT_TRUE(IsFreeToDrive());
    }
}

TEST_F(DeviceClasses, OweNothingToTheSceneBefore) {
    RenderSettings& render = The<RenderSettings>();
    render.anti_aliasing = true;
    render.shadow_distance = 1;
    Level::SetResolution(2);
    Level::SetDeviceRange(-1);
    Start();
    Start();
    EXPECT_FALSE(render.anti_aliasing);
    EXPECT_GT(render.shadow_distance, 1);
    EXPECT_EQ(render.render_scale, 0.75);
}

TEST_F(DeviceClasses, GiveWayToTypedDistancesOnlyWhenAllArePositive) {
    Start();
    Camera& camera = *main->main_camera->cam;
    TestFOV(camera, {.roads = 234, .traffic = 0});
    EXPECT_NE(camera.far_clip, 234);
    TestFOV(camera, {.roads = 234, .traffic = 234});
    EXPECT_EQ(camera.far_clip, 234);
    EXPECT_EQ(camera.layer_cull_distances[kLayerRemote], 184);
}

}  // namespace
}  // namespace fw
