/*
 * Plays the game through fingers, keys and a controller, and checks what the truck, the HUD and
 * the stored settings make of it. Most tests write their settings before Start, which applies
 * them; a change made later needs its own call, such as DrivingModeSet or SwitchUIMirrors.
 * HudControls keeps one finger down between Circle and Lift, so that a wheel can be read while it
 * is held. DeviceClasses starts the game again for each class of device and compares the render
 * settings.
 */
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/ui/text_input.h"
#include "game/cameras/camera_controller.h"
#include "game/cameras/rear_camera_delayer.h"
#include "game/gameplay/controls/touch_steering_wheel.h"
#include "game/gameplay/controls/ui_steering_wheel.h"
#include "game/gameplay/device_range.h"
#include "game/gameplay/game_fixture.h"
#include "game/layers.h"
#include "game/ui/pause/pause_menu.h"
#include "support/truck_park.h"

namespace fw {
namespace {

class HudControls : public GameTest {
protected:
    // Draws a finger round the rim between two bearings, in degrees from the top, and leaves it down.
    void Circle(const Object& wheel, int from, int to) {
        const Vec2 hub = wheel.Require<ui::Widget>().ScreenCenter();
        // Steps of 15 degrees leave no doubt which way the finger went, so a wheel can add them up
        // past a full turn, as with 375.
        for (int bearing = from; bearing <= to; bearing += 15) {
            // Screen y grows downwards, hence the minus: bearing 0 is above the hub and 90 to its
            // right.
            finger_ = hub + 80 * Vec2{std::sin(Radians(bearing)), -std::cos(Radians(bearing))};
            The<Input>().Post(input_event::Finger{1, finger_, true});
            Wait(0.04);
        }
    }
    // Lifts the finger where Circle left it, so Circle has to come first.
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
    // From -30 to 30 the wheel turns 60 degrees and reads 0.5, so 120 is a full turn of it. Going
    // on to 210 makes 240 degrees, and the reading must stay at 1.
    Circle(wheel.Owner(), -30, 30);
    EXPECT_NEAR(wheel.XAxis(), 0.5, 0.01);
    Circle(wheel.Owner(), 45, 210);
    EXPECT_EQ(wheel.XAxis(), 1);

    Lift();
    // The steering is let go at once, while the wheel on the screen still needs a moment to turn
    // back.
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
    // 375 degrees read 0.75, so this wheel goes to 500, well past one full turn.
    EXPECT_NEAR(main->Controls().steer, 0.75, 0.01);
    const auto& reading = wheel.Require<UISteeringWheel>();
    EXPECT_TRUE(reading.isPressed());
    EXPECT_EQ(reading.GetInput(), 0.75);
    EXPECT_NEAR(reading.GetAngle(), 375, 1);
    Lift();
    Wait(1);
    EXPECT_EQ(main->Controls().steer, 0);
    EXPECT_FALSE(reading.isPressed());
    EXPECT_EQ(reading.GetAngle(), 0);
}

// The knob stands where the gearbox is: into a gear only with the clutch down, out of it at once without.
TEST_F(HudControls, TheLeverShowsNoGearThatIsNotIn) {
    Level::SetDrivingMode(static_cast<int>(DrivingMode::RealMode));
    Start();
    const auto& knob = RequireObject("hShifter").Require<ui::Widget>();
    // Moves the finger in eight steps and lets go. The wait after it gives the knob time to spring
    // to where the gearbox really is.
    const auto drag = [&](const Vec2& to) {
        const Vec2 from = knob.ScreenCenter();
        for (int step = 0; step <= 8; ++step) {
            The<Input>().Post(input_event::Finger{1, from + (to - from) * (step / 8.0), true});
            Wait(0.04);
        }
        The<Input>().Post(input_event::Finger{1, to, false});
        Wait(0.3);
    };
    const auto slot = [](const char* name) { return RequireObject(name).Require<ui::Widget>().ScreenCenter(); };
    const auto knob_in = [&](const char* name) { return glm::distance(knob.ScreenCenter(), slot(name)) < 2; };
    // A reference, so that each check below reads the gear of that moment.
    const int& gear = main->truck->drivetrain->gear;
    // So that no stall puts it in neutral behind the lever's back.
    main->StartStopEngine(false);

    drag(slot("gear_2"));
    EXPECT_EQ(gear, kGearNeutral);
    EXPECT_TRUE(knob_in("gear_n"));

    Key("Left Shift", true);
    drag(slot("gear_2"));
    // The gear may take a while to go in, so this waits for up to 40 * 0.05 = 2 seconds.
    for (int frame = 0; frame < 40 && gear != kGearFirst + 1; ++frame) Wait(0.05);
    EXPECT_EQ(gear, kGearFirst + 1);
    EXPECT_TRUE(knob_in("gear_2"));
    Key("Left Shift", false);
    Wait(1);
    EXPECT_EQ(gear, kGearFirst + 1);
    EXPECT_TRUE(knob_in("gear_2"));

    // The clutch is up again here, and pulling the lever out of its slot must still give neutral.
    drag(slot("gear_2") + Vec2{0, 400});
    EXPECT_EQ(gear, kGearNeutral);
    EXPECT_TRUE(knob_in("gear_n"));
}

// Wherever the pause menu is, the key goes back to the road; the next press opens it on its first panel.
TEST_F(HudControls, EscapeTogglesThePauseFromAnyPanelAndLeavesThePhotoMode) {
    Start();
    Press("Escape");
    ASSERT_TRUE(MainGameplay::paused);
    main->pause_menu->SetPanel(PausePanelId::kChangeTruck);
    Press("Escape");
    EXPECT_FALSE(MainGameplay::paused);
    Press("Escape");
    EXPECT_TRUE(MainGameplay::paused);
    EXPECT_EQ(main->pause_menu->currentPanel, PausePanelId::kMain);

    // Photo mode is entered from the pause menu, but one press must leave both and not fall back
    // to the menu.
    main->PhotoMode(true);
    Press("Escape");
    EXPECT_FALSE(MainGameplay::paused);
    EXPECT_FALSE(MainGameplay::photomode);
    EXPECT_FALSE(IsShown("Panel_PhotoMode"));
    EXPECT_TRUE(IsFreeToDrive());
}

TEST_F(HudControls, ASignalActsOnceForEachPushAndTogglesOff) {
    Start();
    Key("E", true);
    // The key is held for many frames. If it acted in each of them, the signal would flicker on
    // and off.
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
    // Neither creeping nor stalled: the new truck must stand still with its engine running.
    EXPECT_LT(main->Controls().vehicleSpeed_Km, 0.5);
    EXPECT_TRUE(main->truck->engine_on);

    Level::SetDrivingMode(static_cast<int>(DrivingMode::SteerButtons));
    main->DrivingModeSet();
    Wait(6);  // for the tutorial's shot of the warehouse
    main->ReturnToDriving();
    Key("W", true);
    Wait(4);
    // A gear above the first, with nobody shifting, shows that the automatic is back.
    EXPECT_GT(main->truck->drivetrain->gear, kGearFirst);
}

TEST_F(HudControls, MirrorsStepThroughTheirModes) {
    Level::SetMirrorsMode(1);
    Start();
    // Left and right for modes 1, 2, 3 and 0: the right mirror, the left one, both, none.
    const std::pair<bool, bool> views[] = {{false, true}, {true, false}, {true, true}, {false, false}};
    for (const auto& view : views) {
        EXPECT_EQ(std::pair(IsShown("ui_mirror_l"), IsShown("ui_mirror_r")), view) << Level::GetMirrorsMode();
        Press("M");
    }
    // The fourth press has brought the mode back to 1. With the mirrors' rendering off, the next
    // one goes to 0 and not to 2.
    Level::SetRenderMirrors(false);
    Press("M");
    EXPECT_EQ(Level::GetMirrorsMode(), 0);
    EXPECT_FALSE(IsShown("btn_mirror_off"));
}

// A stored value out of range changes nothing until the player picks another; both mirrors restored on a fast
// device both draw.
TEST_F(HudControls, StoredGearboxAndMirrorsOutOfRangeLeaveThingsAsTheyAre) {
    Level::SetDrivingMode(1);
    Level::SetGear(1);
    Level::SetDeviceRange(2);
    Level::SetMirrorsMode(3);
    Start();
    EXPECT_TRUE(main->truck->rearcamdelayer_l->render_camera && main->truck->rearcamdelayer_r->render_camera);

    // 1 has put in the manual gearbox. 2 stands for neither, so the manual one has to stay.
    Level::SetGear(2);
    main->SetGUISteering();
    EXPECT_TRUE(IsShown("manual_gearbox"));
    EXPECT_FALSE(RequireObject("automatic_gearbox").IsActive());
    EXPECT_TRUE(IsShown("val_gear"));

    Level::SetMirrorsMode(7);
    main->SwitchUIMirrors(true);
    EXPECT_TRUE(IsShown("ui_mirror_l") && IsShown("ui_mirror_r"));
    // Showing the mirrors must not rewrite the stored 7; the key press below does, and wraps it to
    // 0.
    EXPECT_EQ(Level::GetMirrorsMode(), 7);
    Press("M");
    EXPECT_EQ(Level::GetMirrorsMode(), 0);
    EXPECT_FALSE(IsShown("ui_mirror_l") || IsShown("ui_mirror_r"));

    // As far out as a stored number goes, the next press still wraps round.
    for (const auto& [stored, next] : {std::pair{2147483647, 0}, std::pair{-2147483647 - 1, 1}}) {
        Level::SetMirrorsMode(stored);
        main->SwitchUIMirrors(true);
        // Adding one to 2147483647 would overflow an int. The press must give 0 there, and 1 from
        // the lowest int.
        Press("M");
        EXPECT_EQ(Level::GetMirrorsMode(), next) << stored;
    }
}

TEST_F(HudControls, KeysWorkWithThePanelsHiddenButNotWhilePausedOrOnFoot) {
    Start();
    Press("F2");
    EXPECT_FALSE(IsShown("btn_handbrake"));
    Press("Space");
    EXPECT_TRUE(main->truck->handbrake);

    Press("Escape");
    // Had this press counted during the pause, it would have released the handbrake.
    Press("Space");
    Press("Escape");
    EXPECT_EQ(main->Controls().handbrakeValue, 1);

    // A and D steer through the tilt, and only from the seat.
    const auto steering_after_a = [&] {
        Key("A", true);
        Wait(1);
        const double steering = main->Controls().steering;
        Key("A", false);
        // Lets the steering come back to the middle, so that one measurement does not leak into
        // the next.
        Wait(1);
        return steering;
    };
    Press("G");
    ASSERT_TRUE(main->driver_mode);
    Key("W", true);
    // The driver is out of the truck, so the pedal must not move.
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
    // The handbrake has been on since the first Space; this releases it, as the last check needs.
    Press("Space");
    EXPECT_TRUE(IsFreeToDrive());
}

// A controller's buttons type on the screen's keyboard, and must not work the truck meanwhile.
TEST_F(HudControls, TheScreenKeyboardKeepsTheButtonsToItself) {
    Start();
    The<Input>().Post(input_event::Controllers{{"Pad"}});
    Press("Pad Y");
    auto& chat = RequireObject("mInput").Require<ui::TextInput>();
    chat.SetSelected(true);
    ASSERT_TRUE(ui::TextInput::IsScreenKeyboardOpen());
    Key("Pad A", true);
    EXPECT_EQ(main->Controls().clutch, 0);
    Key("Pad A", false);
    chat.SetSelected(false);
    // The same button now works the clutch, which shows that the 0 above was the keyboard's doing.
    Key("Pad A", true);
    EXPECT_EQ(main->Controls().clutch, 1);
    Key("Pad A", false);
}

// W works the pedal alone; the engine has its own key.
TEST_F(HudControls, TheGasKeyGivesGasAndStartsNothing) {
    Start();
    main->StartStopEngine(false);
    Key("W", true);
    EXPECT_EQ(main->Controls().gas, 1);
    EXPECT_FALSE(main->truck->engine_on);
    Key("W", false);
    EXPECT_EQ(main->Controls().gas, 0);
    Press("I");
    EXPECT_TRUE(main->truck->engine_on);
}

// The needle reads the revs above idle, and sinks to its stop with the engine.
TEST_F(HudControls, TheRevNeedleFollowsTheEngine) {
    Start();
    const Object& needle = RequireObject("rpm_needle");
    Wait(2);
    const double rpm = main->truck->drivetrain->rpm;
    ASSERT_GT(rpm, 500);
    // At 850 revs the needle should stand at (850 - 350) / 10 = 50 degrees, negative because it
    // turns clockwise. The check for 500 above makes sure that it is clear of its stop.
    EXPECT_NEAR(DeltaAngle(-(rpm - 350) / 10, needle.LocalEulerAngles().z), 0, 3);
    main->StartStopEngine(false);
    Wait(2);
    EXPECT_NEAR(DeltaAngle(0, needle.LocalEulerAngles().z), 0, 0.5);
}

// The discs sing under the brake pedal, never under the gas.
TEST_F(HudControls, TheBrakeDiscsAnswerTheBrakeKeyAlone) {
    Start();
    const auto& discs = main->truck->Owner().Require<AudioSource>("Audio System/sound_brake_disc");
    SetRolling(*main->truck, 70);
    Key("W", true);
    // Makes sure that the discs are silent because of the pedal and not because the truck stands
    // still.
    EXPECT_GT(main->Controls().vehicleSpeed, 40);
    EXPECT_FALSE(discs.IsPlaying());
    Key("W", false);
    Key("S", true);
    EXPECT_TRUE(discs.IsPlaying());
    Key("S", false);
}

TEST_F(HudControls, AControllerPluggedInOnTheRoadReachesEverything) {
    // The shoulder button is held while the other is pressed, which gives that button a second
    // meaning.
    const auto chord = [&](const char* button) {
        Key("Pad LB", true);
        Press(button);
        Key("Pad LB", false);
    };
    Start();
    The<Input>().Post(input_event::Controllers{{"Pad"}});
    chord("Pad B");
    EXPECT_TRUE(main->truck->handbrake);
    // The plain meaning of the button must not act along with the one from the chord.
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
        // exchange stores this distance and returns the one before it, so each class has to see
        // strictly farther than the last.
        EXPECT_GT(seen, std::exchange(buildings, seen));
        EXPECT_EQ(The<RenderSettings>().fog, device == 3);
        EXPECT_EQ(The<Clock>().step_time == 0.02, device >= 2);
        EXPECT_TRUE(IsFreeToDrive());
    }
}

// Only the two top classes take the player's anti-aliasing; below, it stays as it was, and so do the pixels.
TEST_F(DeviceClasses, LeaveAntiAliasingAndResolutionBelowTheTopTwo) {
    RenderSettings& render = The<RenderSettings>();
    Level::SetAntialiasing(false);
    for (const int device : {-1, 1, 2}) {
        SCOPED_TRACE(device);
        // Set against the player's choice before each start: classes -1 and 1 must leave it on,
        // and class 2 must turn it off.
        render.anti_aliasing = true;
        render.shadow_distance = 1;
        Level::SetDeviceRange(device);
        Start();
        const double scale = render.render_scale;
        // Starting a second time must not scale the picture down once more.
        Start();
        EXPECT_EQ(render.anti_aliasing, device < 2);
        EXPECT_GT(render.shadow_distance, 1);
        EXPECT_EQ(render.render_scale, scale);
    }
}

TEST_F(DeviceClasses, MirrorsCullOnlyTheLayersThatTheScenesUse) {
    for (const int device : {0, 3}) {
        SCOPED_TRACE(device);
        Level::SetDeviceRange(device);
        Start();
        const Camera& mirror = *main->truck->RearCamR;
        for (int layer = 0; layer < 32; ++layer) {
            // Layers 4 to 29 get a limit, 50 on the lowest class and 80 on the top one; vegetation
            // and the layers outside that range stay at 0.
            const bool limited = layer >= 4 && layer <= 29 && layer != kLayerVegetation;
            EXPECT_EQ(mirror.layer_cull_distances[layer], limited ? (device > 0 ? 80 : 50) : 0) << layer;
        }
        EXPECT_EQ(RequireObject("sky_camera").Require<Camera>().near_clip, 1);
    }
}

TEST_F(DeviceClasses, GiveWayToTypedDistancesOnlyWhenAllArePositive) {
    Start();
    Camera& camera = *main->main_camera->cam;
    // One zero among the typed distances is enough to have them all ignored.
    TestFOV(camera, {.roads = 234, .traffic = 0});
    EXPECT_NE(camera.far_clip, 234);
    TestFOV(camera, {.roads = 234, .traffic = 234});
    EXPECT_EQ(camera.far_clip, 234);
    // The remote layer ends 50 before the typed distance: 234 - 50 = 184.
    EXPECT_EQ(camera.layer_cull_distances[kLayerRemote], 184);
}

}  // namespace
}  // namespace fw
