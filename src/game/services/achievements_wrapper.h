#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/profile/level.h"

namespace fw {

// Achievements are kept as lines of the player's own achievements.txt. Scores are submitted nowhere.
class AchievementsWrapper : public Component {
public:
    std::array<double, Level::total_trucks> _trucks{};  // km, as last submitted

    // The id of the achievement of a tier of deliveries, 1 to 5; the ids are settings.
    static const std::string& IdOfTier(int tier);
    // Asking again does no harm.
    static void UnlockAchievement(std::string_view id);
    // The ids of those unlocked, in the order they were.
    static std::vector<std::string> ShowAchievements();
    void SubmitScores();
    static void ShowScores();
};

}  // namespace fw
