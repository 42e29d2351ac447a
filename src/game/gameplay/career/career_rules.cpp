/*
 * Works out experience, levels, achievement tiers and offers with functions that read just their
 * arguments and constant tables, and keep no state.
 */
#include "game/gameplay/career/career_rules.h"

#include <algorithm>

#include "engine/core/math.h"

namespace fw {
namespace {

constexpr int kNoDamageBonus = 300;
constexpr int kParkingBonus = 150;

// Runs from the longest haul down, because the first match wins. 1600 km earns 1500, exactly 1500
// km falls to 1250, and 1000 km or less gets the short haul's 1000.
constexpr struct {
    double above_km;
    int experience;
} kLongHauls[] = {{1500, 1500}, {1000, 1250}};
constexpr int kShortHaulExperience = 1000;

constexpr int kJobsOfTier[] = {2, 6, 21, 51, 101};
constexpr int kJobsPerFirstOffer = 5;
constexpr int kJobsPerSecondOffer = 8;

int DistanceBonus(double distance_km) {
    for (const auto& haul : kLongHauls)
        if (distance_km > haul.above_km) return haul.experience;
    return kShortHaulExperience;
}

}  // namespace

DeliveryExperience ExperienceFor(double distance_km, bool undamaged, bool autopark) {
    return {.distance = DistanceBonus(distance_km),
            .no_damage = undamaged ? kNoDamageBonus : 0,
            .parking = autopark ? 0 : kParkingBonus};
}

int LevelAfterCheck(int level, int experience) {
    // The product is widened to 64 bits so that a high level cannot overflow it. At level 2, 6000
    // experience is not yet enough, while 6001 gives level 3.
    return experience > std::int64_t{level} * kExperiencePerLevel ? level + 1 : level;
}

double LevelProgress(int level, int experience) {
    return Clamp01(static_cast<double>(experience) / kExperiencePerLevel - (level - 1.0));
}

int AchievementTier(int jobs_done) {
    // Counts the thresholds reached: 20 jobs pass 2 and 6, which makes tier 2.
    return static_cast<int>(std::ranges::count_if(kJobsOfTier, [&](int jobs) { return jobs_done >= jobs; }));
}

JobDoneOffer OfferAfter(int jobs_done) {
    // Tested before the other offer, so 40 jobs, a multiple of both 5 and 8, give the first one.
    if (jobs_done % kJobsPerFirstOffer == 0) return JobDoneOffer::kFirst;
    return jobs_done % kJobsPerSecondOffer == 0 ? JobDoneOffer::kSecond : JobDoneOffer::kNone;
}

bool HasMultipleAxles(int truck_id) { return (truck_id >= 10 && truck_id <= 26) || (truck_id >= 33 && truck_id <= 39); }

}  // namespace fw
