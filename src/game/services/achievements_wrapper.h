#pragma once

#include <array>

#include "engine/scene/component.h"
#include "game/profile/level.h"

namespace fw {

// Achievements are kept as lines of the player's own achievements.txt. Scores are submitted nowhere.
class AchievementsWrapper : public Component {
public:
    std::array<double, Level::total_trucks> _trucks{};  // km, as last submitted

    // Tiers run from 1 to 5; their ids are settings. Asking again does no harm.
    static void UnlockAchievement(int tier);
    // The pause menu lists what is unlocked from the player's own file; there is no service's list to open.
    static void ShowAchievements() {}
    void SubmitScores();
    static void ShowScores();
};

}  // namespace fw
