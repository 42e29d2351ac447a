// Places are measured from the hip point on the seat, which lies the same way to the wheel and the door in every cab.
#include <span>

#include "content/characters/characters.h"
#include "content/characters/figure.h"
#include "content/characters/stances.h"
#include "engine/scene/animator.h"

namespace fw {
namespace {

constexpr SeatedHold kAtTheWheel{.wrist = {0.225, 0.285, 0.455}, .ankle = {0.13, -0.29, 0.6}, .lean = 4};
constexpr double kSillX = -0.6, kFloorY = -0.38;
constexpr Vec3 kUsualKerb{-1.4, -1.7, -0.4};
constexpr double kFacingCab = 90;
constexpr double kClimbSeconds = 2.8;
// Until the door has swung clear.
constexpr double kDoorWaitSeconds = 0.35;

struct ClimbKey {
    double share;  // of the way out
    Stance stance;
};

Stance PushingTheDoor() {
    Stance stance = Seated(kAtTheWheel);
    stance.chest += Vec3{0, -15, 8};
    stance.head.y = -45;
    stance.hands[kLeftSide].at = {kSillX, 0.25, 0.3};
    return stance;
}

Stance SlidingOut() {
    Stance stance = Seated(kAtTheWheel);
    stance.hips = {kSillX + 0.12, 0, 0.08};
    stance.pelvis = {15, 10, 0};
    stance.hands[kLeftSide].at = {kSillX - 0.05, 0.35, 0.6};
    stance.hands[kRightSide].at = {-0.15, 0.25, 0.45};
    stance.feet[kLeftSide] = {{kSillX - 0.15, kFloorY - 0.25, 0.4}, kForward};
    stance.feet[kRightSide].at = {kSillX + 0.2, kFloorY + joint::kAnkleY, 0.42};
    return stance;
}

// Facing the cab with both hands on the door frame, the feet on steps at these heights.
Stance OnTheSteps(double left_y, double right_y) {
    constexpr double kHangsBack = 0.27;
    const double lower = std::min(left_y, right_y);
    Stance stance = Standing();
    stance.hips += Vec3{0, lower - 0.08, -kHangsBack};
    stance.pelvis.x = 14;
    for (const BodySide side : kBodySides) {
        stance.feet[side].at.y += side == kLeftSide ? left_y : right_y;
        // Hands hold 1.5 m above the lower foot but no higher than 0.35: with the usual kerb the
        // three stages on the steps give 0.35, about 0.26 and -0.2.
        stance.hands[side] = {{Outward(side) * 0.36, std::min(lower + 1.5, 0.35), 0.16}, {Outward(side), -2, -1}};
    }
    return Placed(stance, {kSillX - 0.2, 0, 0.2}, kFacingCab);
}

std::vector<ClimbKey> ClimbDownTo(const Vec3& kerb) {
    // With the usual kerb at -1.7 and the floor at -0.38, the steps come to -0.776 and -1.238.
    const double top_step = Lerp(kFloorY, kerb.y, 0.3), low_step = Lerp(kFloorY, kerb.y, 0.65);
    const Vec3 landing{kSillX - 0.6, kerb.y, 0.05};
    // Shares must rise from 0 to 1, as StanceAlong searches them in order. Between the keys on the
    // steps one foot moves at a time: the right to the low step, then the left to the kerb.
    return {{0, Seated(kAtTheWheel)},
            {0.12, PushingTheDoor()},
            {0.3, SlidingOut()},
            {0.45, OnTheSteps(top_step, kFloorY - 0.1)},
            {0.58, OnTheSteps(top_step, low_step)},
            {0.72, OnTheSteps(kerb.y, low_step)},
            {0.85, Placed(Standing(), landing, kFacingCab * 0.7)},
            {1, Placed(Standing(), kerb)}};
}

Stance StanceAlong(std::span<const ClimbKey> keys, double share) {
    // Stopping before the last key keeps to[-1] and *to valid, so a share of 0 uses the first pair
    // and 1 the last. At least two keys are needed.
    const auto to = std::find_if(keys.begin() + 1, keys.end() - 1, [&](const ClimbKey& k) { return k.share >= share; });
    const ClimbKey& from = to[-1];
    const double straight = InverseLerp(from.share, to->share, share);
    // An even mix of a straight and an eased course slows the body near each key without halting
    // it: 0.25 of the way becomes about 0.203.
    return Lerp(from.stance, to->stance, Lerp(straight, SmoothStep(0, 1, straight), 0.5));
}

}  // namespace

void BuildSeatedDriver(Object& root) {
    Figure& figure = AddFigure(root, "driver", Seated(kAtTheWheel));
    // The vehicle's own exit point is turned into the seat's space once, at build time; kUsualKerb
    // serves where there is none.
    const Object* exit = root.Root().Find("ref_driver_exitpos");
    // Both climbs share this table, and their copies of the pointer keep it alive after this
    // function returns.
    const auto keys = std::make_shared<const std::vector<ClimbKey>>(
        ClimbDownTo(exit ? root.InverseTransformPoint(exit->Position()) : kUsualKerb));
    const auto climb = [&figure, keys](double from, double to) {
        return
            [&figure, keys, from, to](double time) { figure.Strike(StanceAlong(*keys, InverseLerp(from, to, time))); };
    };

    auto& animator = root.Add<Animator>();
    // Neither this state nor "outside" strikes a stance: the figure keeps its last one, seated at
    // first and after "enter", on the kerb after "exit".
    animator.AddState({.name = "drive"});
    animator.AddState({.name = "exit", .duration = kClimbSeconds, .drive = climb(0, kClimbSeconds)});
    animator.AddState({.name = "outside"});
    // Reversed bounds run the climb backwards: the share is 1 at 0.35 s, a half at 1.575 s and 0
    // at 2.8 s.
    animator.AddState({.name = "enter", .duration = kClimbSeconds, .drive = climb(kClimbSeconds, kDoorWaitSeconds)});
    animator.AddTransition({.from = "drive", .to = "exit", .when = "exit"});
    animator.AddTransition({.from = "exit", .to = "enter", .when = "enter"});
    animator.AddTransition({.from = "exit", .to = "outside", .at_end = true});
    animator.AddTransition({.from = "outside", .to = "enter", .when = "enter"});
    animator.AddTransition({.from = "enter", .to = "drive", .at_end = true});
}

}  // namespace fw
