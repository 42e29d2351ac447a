/*
 * Turns a Stance, which gives hips, joint angles and the targets of hands and feet, into one rigid
 * motion per bone. SolveBones goes from the pelvis out to the chest and head, then hangs the limbs
 * on the motions it has just found. SolveLimb places each elbow or knee by triangle geometry. Lerp
 * and Placed work on the stance alone, so blending and moving come before solving.
 */
#include "content/characters/skeleton.h"

namespace fw {
namespace {

using namespace joint;

// SolveLimb divides by twice the reach, so a goal right at the root must not bring it to zero.
constexpr double kShortestReach = 0.1;

struct LimbBones {
    Pose upper, lower;
    Vec3 end;
};

// Turns about the modelled joint and takes it to `to`.
Pose Motion(const Vec3& modelled, const Vec3& to, const Quat& rotation) { return {to - rotation * modelled, rotation}; }

// A knee bends towards the limb's front (`front` 1) and an elbow towards its back (-1).
LimbBones SolveLimb(const Vec3& modelled_root, double middle_y, double end_y, const Vec3& root, const LimbGoal& goal,
                    double front) {
    const double upper = modelled_root.y - middle_y, lower = middle_y - end_y;
    // A leg has 0.43 above the knee and 0.42 below, so its ankle never gets more than 0.85 from
    // the hip.
    const double reach = Clamp(glm::distance(root, goal.at), kShortestReach, upper + lower);
    const Vec3 along = Normalized(goal.at - root);
    const Vec3 out = Normalized(goal.bend - along * glm::dot(goal.bend, along));
    // Law of cosines: how far along the line to the goal the middle joint lies. For a leg at its
    // full 0.85 this is 0.43, the whole thigh, and the sideways offset below becomes 0. The max
    // there stops rounding from handing sqrt a negative number.
    const double to_middle = (Square(upper) - Square(lower) + Square(reach)) / (2 * reach);
    const Vec3 middle = root + along * to_middle + out * std::sqrt(std::max(0.0, Square(upper) - Square(to_middle)));
    const Vec3 end = root + along * reach;

    // Both halves share this hinge, so they bend in one plane. A leg hanging straight with its
    // knee ahead gets +x, and so does an arm with its elbow behind; without `front` the arm would
    // face backwards.
    const Vec3 hinge = glm::cross(out, along) * front;
    const auto hanging = [&](const Vec3& from, const Vec3& to) {
        return LookRotation(glm::cross(hinge, from - to), from - to);
    };
    return {Motion(modelled_root, root, hanging(root, middle)),
            Motion({modelled_root.x, middle_y, 0}, middle, hanging(middle, end)), end};
}

LimbGoal Lerp(const LimbGoal& from, const LimbGoal& to, double t) {
    return {fw::Lerp(from.at, to.at, t), fw::Lerp(from.bend, to.bend, t), fw::Lerp(from.pitch, to.pitch, t)};
}

}  // namespace

Stance Lerp(const Stance& from, const Stance& to, double t) {
    Stance stance{.hips = Lerp(from.hips, to.hips, t),
                  .pelvis = Lerp(from.pelvis, to.pelvis, t),
                  .chest = Lerp(from.chest, to.chest, t),
                  .head = Lerp(from.head, to.head, t)};
    for (const BodySide side : kBodySides) {
        stance.hands[side] = Lerp(from.hands[side], to.hands[side], t);
        stance.feet[side] = Lerp(from.feet[side], to.feet[side], t);
    }
    return stance;
}

Stance Placed(Stance stance, const Vec3& position, double yaw) {
    const Pose place{position, Yaw(yaw)};
    stance.hips = place * stance.hips;
    // Chest and head angles are relative to the pelvis, so they turn with it. Goals are not, hence
    // the loop below; `bend` is a direction and is only rotated, never moved.
    stance.pelvis.y += yaw;
    for (auto* limbs : {&stance.hands, &stance.feet})
        for (LimbGoal& limb : *limbs) limb = {place * limb.at, place.rotation * limb.bend, limb.pitch};
    return stance;
}

BoneMotions SolveBones(const Stance& stance) {
    BoneMotions bones;
    const auto bent = [](const Pose& parent, double y, const Vec3& angles) {
        return Motion(kUp * y, parent * (kUp * y), parent.rotation * Euler(angles));
    };
    const Pose pelvis = bones[kPelvisBone] = Motion(kUp * kHipY, stance.hips, Euler(stance.pelvis));
    const Pose chest = bones[kChestBone] = bent(pelvis, kWaistY, stance.chest);
    bones[kHeadBone] = bent(chest, kNeckY, stance.head);

    for (const BodySide side : kBodySides) {
        const Vec3 shoulder{Outward(side) * kShoulderX, kShoulderY, 0};
        // The chest carries the shoulder, while the hand's goal stays in the stance's own space.
        // Leaning therefore bends the arm and leaves the hand where it was.
        const LimbBones arm = SolveLimb(shoulder, kElbowY, kWristY, chest * shoulder, stance.hands[side], -1);
        bones[BoneOn(side, kUpperArmBone)] = arm.upper;
        bones[BoneOn(side, kForearmBone)] = arm.lower;

        const Vec3 hip{Outward(side) * kHipX, kHipY, 0};
        const LimbGoal& foot = stance.feet[side];
        const LimbBones leg = SolveLimb(hip, kKneeY, kAnkleY, pelvis * hip, foot, 1);
        bones[BoneOn(side, kThighBone)] = leg.upper;
        bones[BoneOn(side, kShinBone)] = leg.lower;
        // The foot hangs on the ankle as solved, not on `foot.at`, which may be out of reach. Its
        // angles come from the goal, so the shin's tilt does not tip it.
        bones[BoneOn(side, kFootBone)] =
            Motion({hip.x, kAnkleY, 0}, leg.end, Euler(foot.pitch, HeadingOf(foot.bend), 0));
    }
    return bones;
}

}  // namespace fw
