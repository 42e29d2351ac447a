#pragma once

#include "engine/scene/component.h"

namespace fw {

// PENDING: achievements and leaderboards.
class AchievementsWrapper : public Component {
public:
    // Tiers run from 1 to 5; their ids are settings.
    void UnlockAchievement(int /*tier*/) {}
};

}  // namespace fw
