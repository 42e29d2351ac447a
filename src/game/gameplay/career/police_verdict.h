/*
 * Decides at a checkpoint whether the truck is too damaged or the driver too tired, and adds up
 * one fine for each offence.
 */
#pragma once

namespace fw {

struct PoliceVerdict {
    static constexpr int kFinePerOffence = 1000;

    bool too_damaged = false;
    bool too_tired = false;

    int Fine() const { return kFinePerOffence * (too_damaged + too_tired); }  // euros
};

// Both limits still pass: 70 damage with 30 percent rest costs nothing, while 71 with 29 costs
// 2000 euros.
constexpr PoliceVerdict JudgeAtCheckpoint(int damage, int rest_percent) {
    constexpr int kMostDamage = 70;
    constexpr int kLeastRestPercent = 30;
    return {.too_damaged = damage > kMostDamage, .too_tired = rest_percent < kLeastRestPercent};
}

}  // namespace fw
