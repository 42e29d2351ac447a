/*
 * Builds panels from short YAML descriptions, shows and hides them, and checks at chosen moments
 * whether the card is live, where it stands and whether it takes input. The fixture holds one App
 * and one root object; panels and the popup are built under that root and found again there by
 * type or name. Engine time moves only when a test calls Wait or RunFrame, so the seconds in a
 * test add up to a point on the animation's timeline.
 */
#include <gmock/gmock.h>

#include "app/app.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/data_file.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_file.h"
#include "engine/ui/theme.h"
#include "engine/ui/ui.h"
#include "game/gameplay/main_gameplay.h"
#include "game/profile/level.h"
#include "game/ui/custom_panel.h"
#include "game/ui/fly_panel.h"
#include "game/ui/panel_bindings.h"
#include "game/ui/pause/pause_fly_panel.h"
#include "game/ui/popup.h"

namespace fw {
namespace {

struct PanelsTest : testing::Test {
    App app;
    Object& root = NewObject("root");

    template <typename Panel>
    Panel& Build(const char* animator) {
        // Doubled braces are literal braces to fmt, so "fly" gives {is: dialog, title: Level,
        // animator: fly}.
        const auto yaml = fmt::format("Panel_About: {{is: dialog, title: Level, animator: {}}}", animator);
        ui::BuildPanels(root, DataNode::Parse(yaml, "test.yaml"), PanelBindings());
        return *root.GetInTree<Panel>();
    }
    void Wait(double seconds) { app.engine.RunFor(seconds); }
    const ui::Widget& Card() { return root.Require<ui::Widget>("card"); }
    double CardY() { return Card().Owner().LocalPosition().y; }
    bool StandsInPlace() {
        return Card().IsOpenToInput() && CardY() == 0 && root.Require<ui::Widget>("main_obj").alpha == 1;
    }
};

TEST_F(PanelsTest, AFlyPanelWaitsOnGameTimeSlidesInAndLeavesUpwards) {
    auto& panel = Build<FlyPanel>("fly");
    panel.Show(true);
    // This second passes with the clock stopped and must not count: the panel is still off after
    // 0.45 seconds of game time and on at 0.55.
    The<Clock>().time_scale = 0;
    Wait(1);
    The<Clock>().time_scale = 1;
    Wait(0.45);
    EXPECT_FALSE(panel.active || Card().IsLive());
    Wait(0.1);
    EXPECT_TRUE(panel.active);
    EXPECT_LT(CardY(), -1000);
    Wait(1.6);
    EXPECT_TRUE(StandsInPlace());

    panel.Hide(true);
    EXPECT_FALSE(Card().IsOpenToInput());
    // At 1.4 seconds the card has reached 1500 but the panel is still active; it is off by 1.6.
    Wait(1.4);
    EXPECT_TRUE(panel.active);
    EXPECT_NEAR(CardY(), 1500, 1);
    Wait(0.2);
    EXPECT_FALSE(panel.active || Card().IsLive());
}

TEST_F(PanelsTest, TheLastCallDecidesWhetherAPanelIsSeen) {
    auto& panel = Build<FlyPanel>("fly_shown");
    for (const bool animated : {false, true}) {
        // Going by the timing in the test above, 0.2 and 1.3 call Show in the middle of the hide
        // and 2.0 after its end.
        for (const double seconds_into_hide : {0.2, 1.3, 2.0}) {
            panel.Hide(true);
            Wait(seconds_into_hide);
            panel.Show(animated);
            EXPECT_TRUE(animated || StandsInPlace());
            Wait(3);
            EXPECT_TRUE(panel.active && StandsInPlace()) << animated << ", " << seconds_into_hide;
        }
    }
    // No frame runs between these three calls, so the show that is still pending must not bring
    // the panel back after the last hide.
    panel.Hide(false);
    panel.Show(true);
    panel.Hide(true);
    Wait(3);
    EXPECT_FALSE(panel.active);
}

TEST_F(PanelsTest, AMenuPanelLeavesDownwardsOrAtOnceOnASlowDevice) {
    for (const int device_class : {1, 0}) {
        Level::SetDeviceRange(device_class);
        auto& panel = Build<CustomPanel>("menu");
        panel.Show(device_class == 0);
        EXPECT_TRUE(panel.is_active);
        panel.Hide(true);
        Wait(1);
        EXPECT_EQ(panel.is_active, device_class == 1);
        // Class 1 slides down to -1500, while class 0 is already off with its card still at 0.
        EXPECT_NEAR(CardY(), -1500 * device_class, 1);
        // Build and Card search the shared root by type and name, so the old panel has to go
        // before the next one is built.
        Destroy(panel.Owner());
        Wait(0.1);
    }
}

TEST_F(PanelsTest, APausePanelMovesWhileTheGameStands) {
    auto& panel = Build<PauseFlyPanel>("pause");
    The<Clock>().time_scale = 0;
    panel.Show(true);
    Wait(0.5);
    EXPECT_TRUE(Card().IsShown());
    panel.Hide(true);
    Wait(0.5);
    EXPECT_TRUE(panel.is_active && Card().IsLive() && !Card().IsShown());
    // A Show without animation has to undo the hide within one frame, even with the clock at 0.
    panel.Show(false);
    app.engine.RunFrame();
    EXPECT_TRUE(Card().IsShown() && Card().IsOpenToInput());
    panel.Hide(false);
    EXPECT_FALSE(panel.is_active || Card().IsLive());
}

TEST_F(PanelsTest, AnEmptyHudPanelLeavesInTheNextFrameAndAShowLeavesTheFocusAlone) {
    const char* yaml = R"(
Panel_About: {is: panel, animator: fly_shown}
Panel_Rate: {is: dialog, title: Level, animator: fly, buttons: [{is: button, text: Ok}]})";
    ui::BuildPanels(root, DataNode::Parse(yaml, "test.yaml"), PanelBindings());
    auto& empty = root.Require<FlyPanel>("Panel_About");
    empty.Hide(true);
    EXPECT_TRUE(empty.active);
    app.engine.RunFrame();
    EXPECT_FALSE(empty.active || empty.Owner().Require("main_obj").IsActive());

    Level::SetControllerConnected(true);
    MainGameplay::global_go = true;
    root.Require<FlyPanel>("Panel_Rate").Show(false);
    app.engine.RunFrame();
    EXPECT_EQ(ui::Focused(), nullptr);
    // global_go is static and outlives this fixture, so it is put back for the tests that follow.
    MainGameplay::global_go = false;
}

TEST_F(PanelsTest, PopupsComeOneAtATimeOnGameTime) {
    Popup& popup = AddPopup(root);
    const auto& label = root.Require<ui::Label>("txt_popup");
    const auto sounding = [&] { return std::ranges::count_if(root.AllInTree<AudioSource>(), &AudioSource::IsPlaying); };
    Wait(3.1);
    popup.PopupText("fine", PopupColor::kRed);
    popup.PopupText("news", PopupColor::kBlue);
    Wait(0.1);
    EXPECT_TRUE(label.IsShown());
    EXPECT_EQ(label.color, ui::ThemeColor("red"));
    EXPECT_EQ(sounding(), 1);

    The<Clock>().time_scale = 0;
    Wait(5);
    // The five seconds at scale 0 do not count: 0.1 + 2.8 = 2.9 seconds of game time keep the
    // first text, and 3.1 bring the second.
    The<Clock>().time_scale = 1;
    Wait(2.8);
    EXPECT_EQ(label.Text(), "fine");
    Wait(0.2);
    EXPECT_EQ(label.Text(), "news");
    EXPECT_EQ(sounding(), 0);
    Wait(3.1);
    EXPECT_FALSE(label.IsShown());
}

}  // namespace
}  // namespace fw
