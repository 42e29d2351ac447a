/*
 * Feeds raw key, finger, stick and controller events to the input service and checks what the game
 * sees frame by frame. Post hands over an event and RunFrame or RunFor makes it count, so each
 * check follows a frame. The fixture starts a fresh engine for each test.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/engine.h"

namespace fw {
namespace {

struct InputTest : testing::Test {
    Engine engine;
    Input& input = The<Input>();
};

TEST_F(InputTest, ATapQuickerThanAFrameIsStillPressedAndThenReleased) {
    // Both events arrive before one frame; the release waits for the next, or the press would
    // never be seen.
    for (const bool down : {true, false}) input.Post(input_event::Key{"H", down});
    engine.RunFrame();
    EXPECT_TRUE(input.WasButtonPressed("Horn") && !input.WasButtonReleased("Horn"));
    engine.RunFrame();
    EXPECT_TRUE(input.WasButtonReleased("Horn") && !input.IsButtonHeld("Horn"));

    for (const bool down : {true, false, true}) input.Post(input_event::Finger{1, {50, 50}, down});
    for (const TouchPhase phase : {TouchPhase::kBegan, TouchPhase::kEnded, TouchPhase::kBegan}) {
        engine.RunFrame();
        ASSERT_EQ(input.Touches().size(), 1u);
        EXPECT_EQ(input.Touches()[0].phase, phase);
    }
    EXPECT_EQ(input.Touches()[0].tap_count, 2);
}

TEST_F(InputTest, KeysEaseTheTiltAndAPulledControllerLetsGo) {
    input.Post(input_event::Key{"D", true});
    engine.RunFor(0.1);
    EXPECT_GT(input.Tilt().x, 0);
    EXPECT_LT(input.Tilt().x, 0.5);
    // D is still down, but typing takes the keys away from the tilt.
    input.SetTyping(true);
    engine.RunFor(1);
    EXPECT_EQ(input.Tilt().x, 0);

    input.Post(input_event::Stick{"Right Trigger", 1});
    input.Post(input_event::Key{"Pad A", true});
    engine.RunFrame();
    EXPECT_EQ(input.Axis("Throttle"), 1);
    // An event without controllers means that they are gone: the trigger falls to 0 and the button
    // is released with no event of its own.
    input.Post(input_event::Controllers{});
    engine.RunFrame();
    EXPECT_EQ(input.Axis("Throttle"), 0);
    EXPECT_TRUE(input.WasKeyReleased("Pad A"));
}

TEST_F(InputTest, TheShiftButtonMakesChordsOrElseIsTapped) {
    const auto report = [&](const char* button, bool down) {
        input.Post(input_event::Key{button, down});
        engine.RunFrame();
    };
    report("Pad LB", true);
    report("Pad X", true);
    report("Pad LT", true);
    // LB goes up first, yet the chord made with X lasts until X goes up. Having served as shift,
    // LB does not also count as a tap for GearReverse.
    report("Pad LB", false);
    EXPECT_TRUE(input.IsButtonHeld("HighBeamFlash") && input.IsButtonHeld("Brake"));
    EXPECT_FALSE(input.IsButtonHeld("LightsSwitch") || input.IsButtonHeld("GearReverse"));
    report("Pad X", false);
    EXPECT_FALSE(input.IsButtonHeld("HighBeamFlash"));

    // The clutch is down before the gear is changed.
    report("Pad A", true);
    report("Pad LB", true);
    report("Pad LB", false);
    EXPECT_TRUE(input.IsButtonHeld("Clutch") && input.WasButtonPressed("GearReverse"));
    engine.RunFrame();
    EXPECT_TRUE(input.WasButtonReleased("GearReverse"));
}

}  // namespace
}  // namespace fw
