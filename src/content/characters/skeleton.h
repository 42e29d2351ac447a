// A person's bones, and the stances that place them. The origin is on the ground between the feet, +z is ahead.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/math.h"

namespace fw {

enum BodySide { kLeftSide, kRightSide };
inline constexpr BodySide kBodySides[] = {kLeftSide, kRightSide};
// The sign of x on that side.
constexpr double Outward(BodySide side) { return side == kLeftSide ? -1 : 1; }

// A limb has two: this names the left one.
enum Bone : std::uint8_t {
    kPelvisBone,
    kChestBone,
    kHeadBone,
    kUpperArmBone,
    kForearmBone = kUpperArmBone + 2,
    kThighBone = kForearmBone + 2,
    kShinBone = kThighBone + 2,
    kFootBone = kShinBone + 2,
    kBoneCount = kFootBone + 2,
};

constexpr Bone BoneOn(BodySide side, Bone left) { return static_cast<Bone>(left + (side == kRightSide)); }

// Where the joints are as the body is modelled: upright, with the limbs hanging straight down.
namespace joint {
inline constexpr double kAnkleY = 0.08, kKneeY = 0.5, kHipY = 0.93, kWaistY = 1.08;
inline constexpr double kWristY = 0.88, kElbowY = 1.14, kShoulderY = 1.42, kNeckY = 1.53;
inline constexpr double kHipX = 0.088, kShoulderX = 0.195;
inline constexpr Vec3 kMouth{0, 1.6, 0.13};
}  // namespace joint

// Where a wrist or an ankle goes. Out of reach, the limb points straight at it.
struct LimbGoal {
    Vec3 at{};
    Vec3 bend{};       // the way the elbow or the knee points
    double pitch = 0;  // of a foot: toes down

    bool operator==(const LimbGoal&) const = default;
};

// A pose told by where hands and feet are, so that they stay on a wheel, a step or the ground while it blends.
struct Stance {
    Vec3 hips{0, joint::kHipY, 0};
    // Euler angles, each relative to the one before: +x leans forward, +y turns right.
    Vec3 pelvis{}, chest{}, head{};
    std::array<LimbGoal, 2> hands, feet;

    bool operator==(const Stance&) const = default;
};

Stance Lerp(const Stance& from, const Stance& to, double t);
// The whole stance turned about the vertical through its origin, and then moved.
Stance Placed(Stance stance, const Vec3& position, double yaw = 0);

// For each bone, what carries a point of the modelled body to its place in a stance.
using BoneMotions = std::array<Pose, kBoneCount>;
BoneMotions SolveBones(const Stance& stance);

}  // namespace fw
