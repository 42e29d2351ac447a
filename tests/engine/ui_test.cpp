/*
 * Builds panels from small YAML texts and then works them as a player would, through input events.
 * The fixture's handlers turn what the widgets call into lines in heard, so a test can check which
 * actions came, how often and in what order. Posted input is handled only in a frame, so each
 * helper event runs one. Positions are on a screen of 1280 by 720 unless a test sets another size,
 * with y growing downwards.
 */
#include "engine/ui/ui.h"

#include <gmock/gmock.h>

#include "engine/core/data_file.h"
#include "engine/core/error.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene.h"
#include "engine/ui/drag_item.h"
#include "engine/ui/joystick.h"
#include "engine/ui/label.h"
#include "engine/ui/localization.h"
#include "engine/ui/panel_file.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"

namespace fw::ui {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct UiTest : testing::Test {
    Engine engine;
    // NewObject needs a living engine, so root must stay declared after it.
    Object& root = NewObject("root");
    Bindings bindings;
    std::vector<std::string> heard;

    UiTest() {
        // A press handler hears both ends of a press, while one added with On hears only the
        // completed action.
        bindings.OnPress("Pedal",
                         [&](bool down, int n) { heard.push_back(fmt::format("{} {}", n, down ? "down" : "up")); });
        bindings.On("Act", [&](int n) { heard.push_back(fmt::format("act {}", n)); });
    }

    void Build(const std::string& yaml) { BuildPanels(root, DataNode::Parse(yaml, "test.yaml"), bindings); }
    template <typename T = Widget>
    T& Get(std::string_view name) {
        return root.Require<T>(name);
    }
    Vec2 Center(std::string_view name) { return Get(name).ScreenCenter(); }
    // Gives left, top, width and height.
    std::array<double, 4> Box(std::string_view name) {
        const Rect rect = Get(name).ScreenRect();
        return {rect.min.x, rect.min.y, rect.Size().x, rect.Size().y};
    }
    // One event to a frame, so a press and its release are never handled in the same one.
    void Report(InputEvent event) {
        The<Input>().Post(std::move(event));
        engine.RunFrame();
    }
    void Down(const Vec2& at, int finger = 1) { Report(input_event::Finger{finger, at, true}); }
    void Up(const Vec2& at, int finger = 1) { Report(input_event::Finger{finger, at, false}); }
    // A move is a second report with the finger still down. Tap is the same with no way to go.
    void Drag(const Vec2& from, const Vec2& way) {
        Down(from);
        Down(from + way);
        Up(from + way);
    }
    void Tap(std::string_view name) { Drag(Center(name), {}); }
    void Press(const char* key) {
        for (const bool down : {true, false}) Report(input_event::Key{key, down});
    }
};

TEST_F(UiTest, RowsShareTheirRoomAndKeepToTheirCornerOnAnyScreen) {
    Build(R"(
bar:
  anchor: bottom_right
  at: [20, 10]
  width: 400
  pad: 10
  gap: 20
  row: {fixed: {size: [100, 50]}, first: {size: fill}, second: {width: fill, height: 30}})");
    EXPECT_THAT(Box("bar"), ElementsAre(860, 640, 400, 70));
    // The room inside the pad is 380. Less 100 for fixed and two gaps of 20, it leaves 240, so the
    // two that fill get 120 each, and first starts at 860 + 10 + 100 + 20.
    EXPECT_THAT(Box("first"), ElementsAre(990, 650, 120, 50));

    root.Require("first").SetActive(false);
    // A hidden widget gives up its room and its gap: 380 - 100 - 20 = 260. The height of 30 is
    // centred in the row of 50, hence 660.
    EXPECT_THAT(Box("second"), ElementsAre(990, 660, 260, 30));

    The<Screen>().size = {2560, 1920};
    // The width has doubled and the height grown by 2.67; the smaller factor scales the panel, so
    // 400 becomes 800 and the offsets 40 and 20.
    EXPECT_THAT(Box("bar"), ElementsAre(1720, 1760, 800, 140));
}

TEST_F(UiTest, TemplatesTakeParametersRepeatsAndConditions) {
    Build(R"(
templates:
  cell:
    params: {n: 0, extra: false, children: []}
    size: 40
    on: Act($n)
    children: [{name: extra_$n, if: $extra}, $children]
cells:
  anchor: top_left
  columns: 2
  gap: 10
  grid:
    cell_$i: {repeat: 3, is: cell, n: $i}
    last: {is: cell, n: 9, extra: true, height: 20, children: {inner: {}}})");
    EXPECT_THAT(Box("cell_2"), ElementsAre(0, 50, 40, 40));
    // Second column and second row, each starting at 40 + 10. Its height of 20 is centred in the
    // 40 of the row, which adds 10 to y.
    EXPECT_THAT(Box("last"), ElementsAre(50, 60, 40, 20));
    EXPECT_FALSE(root.Find("extra_0"));
    EXPECT_TRUE(root.Find("last/extra_9") && root.Find("last/inner"));
    Tap("cell_1");
    EXPECT_THAT(heard, ElementsAre("act 1"));
}

TEST_F(UiTest, AFaultyFileNamesItsLine) {
    const std::pair<const char*, const char*> cases[] = {{"on: Missing", "no handler \"Missing\""},
                                                         {"on: Act(x)", "Name(3)"},
                                                         {"is: nothing", "no template"},
                                                         {"text: NoSuchKey", "no text"},
                                                         {"icon: no_such", "no icon"},
                                                         {"color: mauve", "no colour"},
                                                         {"witdh: 3", "witdh: this widget has no"},
                                                         {"gap: wide", "a number"},
                                                         {"anchor: up", "choices"}};
    for (const auto& c : cases)
        EXPECT_THAT([&] { Build(fmt::format("a:\n  alpha: 1\n  {}", c.first)); },
                    testing::ThrowsMessage<Error>(AllOf(HasSubstr("test.yaml:3"), HasSubstr(c.second))));
}

TEST_F(UiTest, TwoFingersHoldTwoButtonsAndEachPressIsReleased) {
    Build("{a: {is: button, anchor: left, on: Pedal(1)}, b: {is: button, anchor: right, on: [Pedal(2), Act(2)]}}");
    Down(Center("a"), 1);
    Down(Center("b"), 2);
    // Switching off a held button neither loses its release nor brings it ahead of the other's.
    root.Require("a").SetActive(false);
    Up({640, 10}, 2);  // slid off, so no click
    Up({640, 10}, 1);
    EXPECT_THAT(heard, ElementsAre("1 down", "2 down", "2 up", "1 up"));
}

TEST_F(UiTest, WhatIsCoveredAnswersNeitherFingersNorKeys) {
    Build("{a: {is: button, on: Act(1), key: H}, veil: {is: scrim}}");
    // Three ways to press a: a finger, its own key, and Down to focus it followed by Return.
    const auto try_all = [&] {
        Tap("a");
        Press("H");
        Press("Down");
        Press("Return");
    };
    try_all();
    EXPECT_THAT(heard, IsEmpty());
    // A veil that cannot be seen covers nothing, so each of the three ways gets through once.
    Get("veil").alpha = 0;
    try_all();
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(UiTest, AListScrollsUnderAFingerOrTheFocusAndOnlyTapsPressItsRows) {
    Build("list: {is: list, size: [300, 200], children: {row_$i: {repeat: 10, is: tile, height: 60, on: Act($i)}}}");
    const Vec2 start = Center("row_2");
    Drag(start, {0, -100});
    EXPECT_THAT(heard, IsEmpty());
    // The list may run on after the finger lifts, so 100 is the least it moves.
    EXPECT_LE(Center("row_2").y, start.y - 100);
    EXPECT_FALSE(Get("row_9").IsShown());

    // Two presses more than there are rows: the focus stays on the last one instead of starting
    // again at the top.
    for (int i = 0; i < 12; ++i) Press("Down");
    EXPECT_TRUE(Get("row_9").IsShown());
    Press("Return");
    Tap("row_8");
    EXPECT_THAT(heard, ElementsAre("act 9", "act 8"));
}

TEST_F(UiTest, SlidersSticksAndKnobsFollowTheFinger) {
    Build(R"(
lever: {kind: slider, vertical: true, size: [40, 200], on: Act(7)}
stick: {is: joystick, anchor: left}
knob_item: {kind: drag, size: 40, anchor: top, on: Act(8)})");
    Drag(Center("lever"), {0, -50});
    // The lever starts in the middle, and 50 upwards on a length of 200 adds a quarter.
    EXPECT_DOUBLE_EQ(Get<Slider>("lever").Value(), 0.75);

    Down(Center("stick"));
    Down(Center("stick") + Vec2(300, -400));
    // The pull of (300, -400) is 500 long and is cut to length 1. The y changes sign, because up
    // counts as positive on the stick but negative on the screen.
    EXPECT_NEAR(glm::distance(Get<Joystick>("stick").Delta(), Vec2(0.6, 0.8)), 0, 1e-9);
    Up({});
    EXPECT_EQ(Get<Joystick>("stick").Delta(), Vec2());

    Drag(Center("knob_item"), {30, 40});
    EXPECT_EQ(Center("knob_item"), Vec2(670, 60));
    // Of the three finger reports in a drag, the lever calls its handler for two and the knob for
    // one.
    EXPECT_THAT(heard, ElementsAre("act 7", "act 7", "act 8"));
}

TEST_F(UiTest, TypingKeepsTheKeyboardUntilEnter) {
    Build("{field: {is: input, width: 300, limit: 4, on: Act(1)}, b: {is: button, anchor: top, key: H, on: Act(2)}}");
    Tap("field");
    // While the field is being typed in, H must not press b. The key adds no letter either;
    // letters come only from the text event.
    Press("H");
    Report(input_event::Text{"Köln!"});
    Press("Backspace");
    Press("Return");
    // The limit counts letters, not bytes: "Köln" fits with its five bytes, the "!" is dropped,
    // and Backspace takes the n.
    EXPECT_EQ(Get<TextInput>("field").Value(), "Köl");
    EXPECT_FALSE(IsTyping());
    EXPECT_THAT(heard, ElementsAre("act 1"));
}

TEST_F(UiTest, AControllerTypesOnAKeyboardOnTheScreen) {
    Build("{field: {is: input, width: 300, on: Act(1)}, b: {is: button, anchor: top, key: Pad X, on: Act(2)}}");
    SetFocus(&Get("field"));
    for (const char* button : {"Pad A", "Pad A", "Pad Up", "Pad A", "Pad X", "Pad Y", "Pad Left", "Pad A", "Pad Start"})
        Press(button);
    EXPECT_EQ(Get<TextInput>("field").Value(), "G r");
    // Pad X is also the key of b, but it belongs to the keyboard while that is open.
    EXPECT_THAT(heard, ElementsAre("act 1"));
    EXPECT_EQ(Focused(), &Get("field"));

    Press("Pad A");
    // Leaving this way closes the keyboard without calling the handler again.
    Press("Pad B");
    EXPECT_FALSE(IsTyping() || FindObject("ScreenKeyboard"));
    EXPECT_THAT(heard, ElementsAre("act 1"));
}

TEST_F(UiTest, LabelsFollowTheLanguageAndShrinkOrWrapToFit) {
    Build("{tight: {text: Settings, width: 90}, wrapped: {raw: one two three, wrap: true, width: 90}}");
    EXPECT_EQ(Box("wrapped")[3], 2 * 26);
    EXPECT_EQ(Get<Label>("tight").Shrinkage(), 1);
    SetLanguage("German");
    EXPECT_TRUE(Get("tight").IsShown());
    EXPECT_EQ(Get<Label>("tight").Text(), "Einstellungen");
    // The German word is shrunk to fit the 90, but not much further.
    EXPECT_NEAR(Get<Label>("tight").TextWidth(), 88, 2);
}

TEST_F(UiTest, MarkupComesOutAndWhatCannotBeDrawnGetsAMark) {
    // "[b]" is no markup and stays. Taking out the inner "[-]" joins "[00" and "FF00]" into a new
    // tag, which has to go as well.
    EXPECT_EQ(StripMarkup("[FF0000]a[-] [b] [00[-]FF00]c"), "a [b] c");
    TextBlock block;
    // A byte that is not valid UTF-8 and a character that cannot be drawn both get the same mark.
    // It is not glyph 0, which fonts keep for missing characters.
    block.Set("\xff日[00FF00]a[-]b", {});
    const auto& glyphs = block.Glyphs();
    ASSERT_EQ(glyphs.size(), 4u);
    EXPECT_NE(glyphs[0].index, 0u);
    EXPECT_EQ(glyphs[0].index, glyphs[1].index);
    EXPECT_EQ(glyphs[2].color, Color(0, 1, 0));
    EXPECT_FALSE(glyphs[3].color);
}

TEST_F(UiTest, FillsAndLettersReachTheScreen) {
    StartDrawing({.size = {640, 360}, .wait_for_display = false});
    NewObject("camera").Add<Camera>().backdrop = Backdrop::kColor;
    NewObject("sign", {{0, 0, 2}}).Add<TextMesh>(TextMesh::Style{.height = 1, .color = {0, 0, 1}, .glows = true}, "L");
    Build(R"(
bar: {color: FF0000, anchor: top_left, size: [400, 100], fill: 0.5}
letter: {raw: I, font: bold, font_size: 200, color: 00FF00, anchor: left, width: 200})");
    struct Shutter : Service {
        Image picture;
        void Run(Phase phase) override {
            // The picture has to be read while the frame is being drawn, so a service does it from
            // within the frame.
            if (phase == Phase::kDraw) picture = ReadScreen();
        }
    };
    // Asking for the service brings it into being, so this must come before RunFrame.
    const Image& picture = The<Shutter>().picture;
    engine.RunFrame();
    // The window is half of 1280 by 720, so the bar is 200 by 50 pixels and its fill ends at 100,
    // between the two points looked at.
    EXPECT_GT(picture.At(90, 25).r, 250);
    EXPECT_LT(picture.At(110, 25).r, 5);
    EXPECT_GT(picture.At(50, 180).g, 250);
    // The L's stem is on the left and its foot below.
    EXPECT_GT(picture.At(290, 130).b, 200);
    EXPECT_GT(picture.At(355, 245).b, 200);
    // The empty corner of the L, which would be blue if the letter were mirrored.
    EXPECT_LT(picture.At(355, 130).b, 5);
}

}  // namespace
}  // namespace fw::ui
