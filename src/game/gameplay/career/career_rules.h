// What a delivery earns, and what it leads to.
#pragma once

namespace fw {

inline constexpr int kExperiencePerLevel = 3000;
inline constexpr int kCancellationFee = 3000;  // euros
inline constexpr double kJobKmPerMetre = 0.12;

struct DeliveryExperience {
    int distance = 0;
    int no_damage = 0;
    int parking = 0;

    int Total() const { return distance + no_damage + parking; }
};

DeliveryExperience ExperienceFor(double distance_km, bool undamaged, bool autopark);
// Levels are gained one at a time, however much experience is in hand.
int LevelAfterCheck(int level, int experience);
// How far the experience has come from this level towards the next: 0 to 1.
double LevelProgress(int level, int experience);
// 1 to 5, or 0 before the first achievement.
int AchievementTier(int jobs_done);

enum class JobDoneOffer { kNone, kFirst, kSecond };
JobDoneOffer OfferAfter(int jobs_done);

// Special jobs need a truck with more than one rear axle.
bool HasMultipleAxles(int truck_id);

}  // namespace fw
