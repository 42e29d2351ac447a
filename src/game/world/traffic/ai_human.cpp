/*
 * Walks pedestrians to and fro between the two ends of a footway, and fills the footways around
 * the player with them. The area picks a place, takes a walker from the pool and calls Initiate,
 * which resets what an earlier life left behind. From then on Update runs the walker:
 * WatchTheRoad, at its own slower rhythm, sets at_kerb_ and hurries_, these give the pace, and
 * Walk and Animate act on it.
 */
#include "game/world/traffic/ai_human.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/animator.h"
#include "game/layers.h"
#include "game/world/traffic/road_signal.h"
#include "game/world/traffic/zone_watch.h"

namespace fw {
namespace {

constexpr double kTurnRate = 5;   // of the missing turn, each second
constexpr double kSidestep = 30;  // degrees
constexpr double kArrived = 0.5;  // metres
constexpr double kSpawnClearance = 5;
constexpr double kHurry = 2.5;  // times its speed
constexpr double kSecondsBetweenLooks = 0.5;
constexpr double kShortestLinger = 10, kLongestLinger = 30;  // seconds at the kerb

bool IsSomethingMovingNear(const Vec3& place, double radius, LayerMask layers) {
    // Colliders without a body, and bodies at 1 m/s or less, do not count, so parked or waiting
    // vehicles hold nobody up.
    return std::ranges::any_of(OverlapSphere(place, radius, layers, Triggers::kIgnore),
                               [](const Collider* found) { return found->Body() && found->Body()->Speed() > 1; });
}

}  // namespace

void AI_Human::Initiate(TrafficArea& area, const Footway& footway) {
    Enlist(area);
    footway_ = footway;
    // On a crossing the walker heads for end 1, which fits Populate placing it at end 0.
    curr_wp_ = footway.crosses_road ? 1 : RandomInt(0, 2);
    at_kerb_ = footway.crosses_road;
    hurries_ = false;
    // A walker that appears during the cars' red cannot know how long it has lasted. Minus
    // infinity makes it wait for the next change.
    light_last_on_ = -INFINITY;
    next_look_ = Now();
    Owner().SetRotation(Yaw(HeadingOf(footway.ends[curr_wp_] - footway.ends[1 - curr_wp_])));
}

void AI_Human::OnKilled() { elbow_room->Clear(); }

void AI_Human::Update() {
    if (footway_.crosses_road && Now() >= next_look_) WatchTheRoad();
    const double pace = at_kerb_ ? 0 : hurries_ ? kHurry : 1;
    Walk(pace);
    Animate(pace);
    if (glm::distance(OnMap(Owner().Position()), OnMap(footway_.ends[curr_wp_])) < kArrived) TurnRound();
}

void AI_Human::Walk(double pace) {
    Object& walker = Owner();
    // The sidestep is added to the current heading, so the walker keeps turning for as long as
    // somebody is close: with a step of 0.02 s, 5 * 0.02 * 30 = 3 degrees each time. A walker at
    // the kerb does not dodge, but still turns to face the far end.
    const bool avoid_human = pace > 0 && elbow_room->IsOccupied();
    const double heading = walker.Heading();
    const double wanted = avoid_human ? heading + kSidestep : HeadingOf(footway_.ends[curr_wp_] - walker.Position());
    const Quat facing = Yaw(LerpAngle(heading, wanted, kTurnRate * DeltaTime()));
    walker.SetPose({walker.Position() + facing * kForward * (speed * pace * DeltaTime()), facing});
}

void AI_Human::TurnRound() {
    curr_wp_ = 1 - curr_wp_;
    at_kerb_ = footway_.crosses_road;
    // No look is taken during the linger, so the light may well have changed unseen by the time it
    // ends.
    if (at_kerb_) next_look_ = Now() + RandomReal(kShortestLinger, kLongestLinger);
}

void AI_Human::WatchTheRoad() {
    constexpr double kRigSight = 45, kTrafficSight = 25;  // metres
    next_look_ = Now() + kSecondsBetweenLooks;
    const Vec3& here = Owner().Position();
    hurries_ = IsSomethingMovingNear(here, kRigSight, LayerBit(kLayerRig));
    // Once off the kerb a walker does not stop again before the far end; from there on only
    // hurries_ changes. HasTimeToCross stands first because it also records the light, and behind
    // a true operand it would be skipped.
    if (at_kerb_)
        at_kerb_ = !HasTimeToCross() || hurries_ || IsSomethingMovingNear(here, kTrafficSight, LayerBit(kLayerTraffic));
}

// Early in the cars' red, so as not to use up their green.
bool AI_Human::HasTimeToCross() {
    constexpr double kEarly = 10;  // seconds
    if (!footway_.light) return true;
    if (!footway_.light->SaysStop()) light_last_on_ = Now();
    // If the light was last seen open to cars at 100 s, a look at 104 s during the red lets the
    // walker go, while one at 111 s keeps it waiting for the next red.
    return footway_.light->SaysStop() && SecondsSince(light_last_on_) < kEarly;
}

void AI_Human::Animate(double pace) {
    const char* state = pace > 0 ? "walk" : "stand";
    if (!animator->IsIn(state)) animator->CrossFade(state, 0.2);
    // Running is the walk played 2.5 times as fast. The lower limit of 1 keeps the standing
    // animation moving at pace 0.
    animator->speed = std::max(1.0, pace);
}

void AI_TrafficHumans::Prepare(int device_class) {
    if (device_class >= 2) maxHumans = device_class == 2 ? 10 : 15;
    Preload("TrafficHuman", kKinds);
}

void AI_TrafficHumans::Populate(const Ring& ring) {
    for (const Footway& footway : footways) {
        if (IsFull()) return;
        if (!ring.Contains(DistanceTo(footway.ends[0]))) continue;
        const Vec3 place = Lerp(footway.ends[0], footway.ends[1], footway.crosses_road ? 0 : RandomReal(0, 1));
        // The ring is tested again, since a random place on a long footway may lie outside it even
        // though end 0 is inside.
        if (ring.Contains(DistanceTo(place)) &&
            OverlapSphere(place, kSpawnClearance, LayerBit(kLayerPedestrians)).empty())
            Spawn(footway, place);
    }
}

AI_Human& AI_TrafficHumans::Spawn(const Footway& footway, const Vec3& place) {
    auto& human = Take("TrafficHuman", RandomInt(0, kKinds), {place}).Require<AI_Human>();
    human.Initiate(*this, footway);
    return human;
}

}  // namespace fw
