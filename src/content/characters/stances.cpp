/*
 * Computes stances from a phase, a speed or a clock that the caller supplies, and keeps no state
 * between calls. Walking, running and sneaking share one cycle, Going, which reads its measures
 * from a Manner and gets each foot from Step. Striding mixes two such cycles, while the remaining
 * poses set their limbs directly. Positions are written for the right side and mirrored by OnSide.
 */
#include "content/characters/stances.h"

#include "game/gameplay/on_foot/gait.h"

namespace fw {
namespace {

using namespace joint;

constexpr double kRunsFrom = 1.8, kRunsFullyAt = 3.6;  // m/s
constexpr double kFullStepsFrom = 0.7;

// The measures of one way of going, in metres and degrees.
struct Manner {
    double grounded;  // the share of a cycle that a foot spends on the ground
    double hips_y, bounce;
    double lean;
    double foot_lift;
    Vec3 wrist;  // the right one, in the middle of its swing
    double arm_swing, arm_rise;
};

// The right foot runs half a cycle behind the left. A share of 0.58 thus leaves both feet down for
// 0.08 of a cycle at each change, while the 0.3 of a run leaves gaps with neither down.
constexpr Manner kWalk{0.58, 0.9, -0.018, 3, 0.07, {0.235, 0.875, 0.04}, 0.17, 0.03};
constexpr Manner kRun{0.3, 0.885, 0.035, 13, 0.33, {0.21, 1.1, 0.2}, 0.23, 0.1};
constexpr Manner kSneak{0.62, 0.5, -0.01, 42, 0.06, {0.23, 0.53, 0.42}, 0.06, 0};

constexpr Vec3 OnSide(BodySide side, const Vec3& right) { return {Outward(side) * right.x, right.y, right.z}; }
constexpr LimbGoal Hand(BodySide side, const Vec3& at) { return {OnSide(side, at), OnSide(side, {0.3, -0.2, -1})}; }
constexpr LimbGoal Foot(BodySide side, const Vec3& at, double pitch = 0) {
    return {OnSide(side, at), OnSide(side, {0.12, 0.3, 1}), pitch};
}

// The foot lands at phase 0 and keeps its place on the ground until it rolls off its toes.
LimbGoal Step(BodySide side, const Manner& manner, double phase, double stride, double vigour) {
    constexpr double kHeelRise = 0.09, kToeOffPitch = 42, kHeelStrikePitch = -14, kTrailing = 0.58;
    // A planted foot must slide back as fast as the body moves ahead: a whole stride per cycle, so
    // `grounded` of it while down. It goes from 0.42 of the sweep ahead to 0.58 behind, and the
    // swing brings it back.
    const double sweep = stride * manner.grounded;
    const double planted = InverseLerp(0, manner.grounded, phase), swung = InverseLerp(manner.grounded, 1, phase);
    const double z = sweep * (1 - kTrailing - planted + SmoothStep(0, 1, swung));
    // The heel rises over the last 45% of the ground time and settles early in the swing.
    // `on_heel` is 1 both at landing and at the end of the swing, so the pitch does not jump as
    // the phase wraps.
    const double on_toes = SmoothStep(0.55, 1, planted) * SmoothStep(0.8, 0.1, swung);
    const double on_heel = SmoothStep(0.2, 0, planted) + SmoothStep(0.7, 1, swung);
    // The power brings the highest point forward, to about 0.42 of the swing.
    const double lift = kHeelRise * on_toes + manner.foot_lift * std::sin(kPi * std::pow(swung, 0.8));
    return Foot(side, {kHipX, kAnkleY + lift * vigour, z},
                (kToeOffPitch * on_toes + kHeelStrikePitch * on_heel) * vigour);
}

Stance Going(const Manner& manner, double phase, double speed) {
    constexpr double kHipTwist = 6;
    // Scales every movement of the cycle, so at speed 0 the feet rest under the hips whatever the
    // phase.
    const double vigour = Clamp01(speed / kFullStepsFrom);
    const double left_ahead = std::cos(kTau * phase) * vigour;
    // Two bounces a cycle, one for each foot. In the middle of a foot's ground time this is minus
    // `manner.bounce`: a walk is then 0.018 at its highest, a run 0.035 at its lowest.
    const double bounce = -manner.bounce * std::cos(2 * kTau * (phase - manner.grounded / 2)) * vigour;
    // The twists add up to nothing at the head: 6 - 12 + 6 degrees. It also takes back most of the
    // lean, keeping 0.3 of it.
    Stance stance{.hips = {0, manner.hips_y + bounce, -manner.lean / 400},
                  .pelvis = {manner.lean * 0.7, kHipTwist * left_ahead, 0},
                  .chest = {manner.lean * 0.3, -2 * kHipTwist * left_ahead, 0},
                  .head = {-manner.lean * 0.7, kHipTwist * left_ahead, 0}};
    for (const BodySide side : kBodySides) {
        // Positive for the right hand while the left leg is ahead, so arms swing against legs. The
        // rise is twice `arm_rise` at the front and nothing at the back.
        const double ahead = Outward(side) * left_ahead;
        const Vec3 swing{0, manner.arm_rise * (ahead + Square(ahead)) + bounce, manner.arm_swing * ahead};
        stance.hands[side] = Hand(side, manner.wrist + swing);
        stance.feet[side] =
            Step(side, manner, Repeat(phase + (side == kRightSide ? 0.5 : 0), 1), StrideLength(speed) * vigour, vigour);
    }
    return stance;
}

}  // namespace

Stance Standing(double seconds) {
    const double breath = std::sin(seconds * 1.7), sway = std::sin(seconds * 0.5);
    // The hips sit 6 mm low, which keeps the feet within the legs' 0.85 reach and the knees
    // slightly bent. The fifth power holds the head nearly still between glances: a sine of 0.5
    // turns it only 0.7 of the 22 degrees.
    Stance stance{.hips = {0.012 * sway, kHipY - 0.006, 0},
                  .chest = {breath, 0, sway},
                  .head = {-breath, 22 * std::pow(std::sin(seconds * 0.4), 5), 0}};
    for (const BodySide side : kBodySides) {
        stance.hands[side] = Hand(side, {0.25, kWristY + 0.012, 0.04});
        stance.feet[side] = Foot(side, {0.115, kAnkleY, 0});
    }
    return stance;
}

Stance Striding(double phase, double speed) {
    // Both cycles take the same phase, so their feet land together and can be mixed. At 2.7 m/s
    // the mix is half and half.
    return Lerp(Going(kWalk, phase, speed), Going(kRun, phase, speed), SmoothStep(kRunsFrom, kRunsFullyAt, speed));
}

Stance Crouching(double phase, double speed) { return Going(kSneak, phase, speed); }

Stance Leaping(double rise, double lead) {
    // The legs are drawn up most at the top of the jump, where `rise` is 0: the ankles go from
    // 0.16 to 0.42.
    const double tucked = 1 - Square(Clamp(rise, -1, 1));
    Stance stance{.pelvis = {6 + 8 * tucked, 0, 0}, .head = {-8 * rise, 0, 0}};
    for (const BodySide side : kBodySides) {
        const double ahead = Outward(side) * lead;
        stance.hands[side] = Hand(side, {0.42, 1.15 - 0.14 * rise, 0.16 - 0.22 * ahead});
        stance.feet[side] = Foot(side, {0.11, 0.16 + 0.26 * tucked, 0.32 * ahead - 0.05}, 30 - 20 * ahead);
    }
    return stance;
}

Stance Halting() {
    Stance stance = Standing();
    stance.hands[kRightSide] = {{0.44, 1.62, 0.14}, {0.6, -1, 0}};
    return stance;
}

Stance Seated(const SeatedHold& hold) {
    // The hips override the standing height because the origin is the hip point here. The head
    // undoes the lean: the three pitches sum to 2 degrees for any `lean`.
    Stance stance{.hips = {}, .pelvis = {hold.lean - 10, 0, 0}, .chest = {12, 0, 0}, .head = {-hold.lean, 0, 0}};
    for (const BodySide side : kBodySides) {
        stance.hands[side] = {OnSide(side, hold.wrist), OnSide(side, {0.5, -1, -0.3})};
        stance.feet[side] = {OnSide(side, hold.ankle), OnSide(side, {0.15, 1, 1})};
    }
    return stance;
}

}  // namespace fw
