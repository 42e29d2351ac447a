/*
 * Runs small scenes through the engine's clock to check how an animator changes state, and how a
 * pool hands out, takes back and reuses its objects.
 */
#include "engine/scene/animator.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/scene/art.h"
#include "engine/scene/pool.h"

namespace fw {
namespace {

TEST(Animator, FollowsItsBoolsFiresItsEventsAndFadesBetweenStates) {
    Engine engine;
    Object& door = NewObject("door");
    int creaks = 0;
    Animator& animator = door.Add<Animator>();
    animator.AddState({.name = "shut", .tracks = {{.target = door, .keys = {{0, {}}}}}});
    animator.AddState({.name = "opening",
                       .tracks = {{.target = door, .keys = {{0, {}}, {1, {0, 90, 0}}}}},
                       .events = {{0.5, [&] { ++creaks; }}}});
    animator.AddTransition({.from = "shut", .to = "opening", .when = "opened"});
    // Leaves on the same bool as the way in, but when it is false, and blends for one second.
    animator.AddTransition({.from = "opening", .to = "shut", .when = "opened", .is = false, .fade = 1});

    animator.SetBool("opened", true);
    engine.RunFor(3);
    // The track ends after 1 second and holds its last key, and the event at 0.5 does not fire
    // again during the rest.
    EXPECT_NEAR(door.Heading(), 90, 1e-6);
    EXPECT_EQ(creaks, 1);
    animator.SetBool("opened", false);
    engine.RunFor(0.5);
    EXPECT_TRUE(animator.IsIn("shut"));
    // The new state counts at once, though the door is only halfway through the fade from 90 to 0.
    EXPECT_NEAR(door.Heading(), 45, 1);
}

TEST(Pool, BuildsOnlyWhenNoInstanceIsResting) {
    Engine engine;
    int built = 0;
    The<Art>().RegisterObject("Traffic/car", [&](Object&) { ++built; });
    Pool& pool = NewObject("Traffic").Add<Pool>("Traffic/");
    pool.Preload("car", 1);
    Object& first = pool.Spawn("car", {});
    // The preloaded car is already out, so a second one has to be built.
    EXPECT_NE(&pool.Spawn("car", {}), &first);
    Pool::Despawn(first);
    EXPECT_EQ(&pool.Spawn("car", {{7, 0, 0}}), &first);
    EXPECT_EQ(first.Position().x, 7);
    // One from Preload and one from the second Spawn; the third Spawn reused the first car.
    EXPECT_EQ(built, 2);
}

}  // namespace
}  // namespace fw
