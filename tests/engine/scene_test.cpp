/*
 * Drives a live engine frame by frame and checks what scenes, objects and components do as game
 * time passes. Diarist writes a line from its hooks and its routine into a list the test owns, so
 * the order of calls can be compared as text, while Counter tallies steps and frames. Scene loads
 * and object destruction are checked both before and after the next RunFrame, because they take
 * effect only there.
 */
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/core/clock.h"
#include "engine/engine.h"
#include "engine/scene/art.h"

namespace fw {
namespace {

using testing::ElementsAre;
using Diary = std::vector<std::string>;

class Diarist : public Component {
public:
    explicit Diarist(Diary& diary) : diary_(diary) {}

    Routine CountToTwo() {
        Note("one");
        co_await Seconds(1);
        Note("two");
    }

private:
    void OnCreate() override { Note(fmt::format("create {}", Owner().Children().size())); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Note(const std::string& line) { diary_.push_back(line); }

    Diary& diary_;
};

struct Counter : Component {
    void OnStep() override { ++steps; }
    void OnFrame() override { ++frames; }

    int steps = 0;
    int frames = 0;
};

struct SceneTest : testing::Test {
    // Declared before the engine and so destroyed after it: components hold a reference to it and
    // may still write while the engine is torn down.
    Diary diary;
    Engine engine;
};

TEST_F(SceneTest, ComponentsWakeInAWholeTreeAndDieAtTheEndOfTheFrame) {
    // Diarist is added before the child, yet it notes "create 1": OnCreate waits until the builder
    // has finished the whole tree.
    The<Art>().RegisterObject("Things/thing", [&](Object& root) {
        root.Add<Diarist>(diary);
        root.AddChild("late child");
    });
    const Handle<Object> thing = Instantiate("Things/thing");
    EXPECT_THAT(diary, ElementsAre("create 1", "enable"));

    Destroy(thing);
    EXPECT_TRUE(thing);
    engine.RunFrame();
    EXPECT_THAT(diary, ElementsAre("create 1", "enable", "start", "disable", "destroy"));
    // The old handle must not come to mean an object made later.
    NewObject("takes the freed slot");
    EXPECT_FALSE(thing);
    EXPECT_THROW(Instantiate("Things/nothing"), Error);
}

TEST_F(SceneTest, PhysicsStepsFollowGameTimeAndALongFrameIsCapped) {
    const Counter& counter = NewObject("counter").Add<Counter>();
    engine.RunFor(1);
    EXPECT_EQ(counter.steps, 50);
    EXPECT_EQ(counter.frames, 60);

    // One frame of 30 seconds adds only 5 steps, 0.1 s at 50 steps a second, not 1500.
    engine.RunFrame(30);
    EXPECT_EQ(counter.steps, 55);

    The<Clock>().time_scale = 0;
    engine.RunFor(1);
    EXPECT_EQ(counter.steps, 55);
    EXPECT_EQ(counter.frames, 121);
}

TEST_F(SceneTest, RoutinesWaitOnGameTimeAndEndWithTheirObject) {
    Diarist& patient = NewObject("patient").Add<Diarist>(diary);
    Diarist& hidden = NewObject("hidden").Add<Diarist>(diary);
    patient.StartRoutine(patient.CountToTwo());
    hidden.StartRoutine(hidden.CountToTwo());
    // Switching off ends the routine for good: both noted "one" on starting, but hidden never gets
    // to "two" after it is on again.
    hidden.Owner().SetActive(false);
    hidden.Owner().SetActive(true);

    The<Clock>().time_scale = 0;
    engine.RunFor(2);
    EXPECT_EQ(std::ranges::count(diary, "one"), 2);
    EXPECT_EQ(std::ranges::count(diary, "two"), 0);
    The<Clock>().time_scale = 1;
    engine.RunFor(2);
    EXPECT_EQ(std::ranges::count(diary, "two"), 1);
}

TEST_F(SceneTest, ChildrenFollowTheirParentAndKeepTheirPlaceWhenAdopted) {
    Object& truck = NewObject("truck", {{100, 0, 0}, Yaw(90)});
    Object& lamp = truck.AddChild("cab").AddChild("lamp", {0, 1, 2});
    // The yaw of 90 turns local z into world x, so (0, 1, 2) lands at (100 + 2, 1, 0).
    EXPECT_LT(glm::distance(lamp.Position(), Vec3(102, 1, 0)), 1e-9);
    truck.SetPosition({0, 0, 50});
    EXPECT_LT(glm::distance(lamp.Position(), Vec3(2, 1, 50)), 1e-9);
    // The path leaves out the cab between the two.
    EXPECT_EQ(FindObject("truck/lamp"), &lamp);

    Object& crane = NewObject("crane", {{5, 5, 5}, Euler(10, 20, 30)});
    crane.SetLocalScale({2, 2, 2});
    lamp.SetParent(&crane);
    EXPECT_LT(glm::distance(lamp.Position(), Vec3(2, 1, 50)), 1e-9);
    EXPECT_NEAR(lamp.Heading(), 90, 1e-9);
}

TEST_F(SceneTest, LoadsAskedForInOneFrameTakeEffectTogether) {
    Scenes& scenes = The<Scenes>();
    for (const std::string name : {"game", "west", "west detail", "east"})
        scenes.Register(name, [name](Scene&) { NewObject(name + " ground"); });
    scenes.Load("game");
    scenes.Load("west", LoadMode::kAdditive);
    engine.RunFrame();

    scenes.LoadInBackground("west detail", LoadMode::kAdditive);
    // Unloading also cancels the background load asked for just above.
    scenes.Unload("west");
    scenes.Unload("west detail");
    scenes.Load("east", LoadMode::kAdditive);
    EXPECT_TRUE(FindObject("west ground"));
    engine.RunFrame();
    EXPECT_FALSE(FindObject("west ground"));
    EXPECT_FALSE(scenes.IsLoaded("west detail"));
    EXPECT_EQ(RequireObject("east ground").HomeScene().Name(), "east");
    // New objects go to the scene loaded on its own, not to the additive one that came last.
    EXPECT_EQ(NewObject("truck").HomeScene().Name(), "game");

    scenes.Load("west");
    engine.RunFrame();
    EXPECT_EQ(scenes.Loaded().size(), 1u);
    EXPECT_THROW(scenes.Load("north"), Error);
}

TEST(Quitting, WaitsForABackgroundLoadBeforeAnyServiceGoes) {
    using namespace std::chrono_literals;
    struct Late : Service {};
    bool found = false;
    {
        // Leaving this block destroys the engine while the builder still sleeps; found lives
        // outside so that the builder can write to it until then.
        const Engine engine;
        Provide<Late>();
        The<Scenes>().RegisterPrepared("slow", [&]() -> SceneBuilder {
            std::this_thread::sleep_for(100ms);
            found = FindService<Late>() != nullptr;
            return {};
        });
        The<Scenes>().LoadInBackground("slow");
    }
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace fw
