/*
 * Keeps unlocked achievements in a local record file and copies the truck distances into the
 * component. ShowScores reads the profile directly, so its log does not depend on an earlier
 * SubmitScores.
 */
#include "game/services/achievements_wrapper.h"

#include "engine/core/log.h"
#include "game/services/local_records.h"
#include "game/services/service_settings.h"

namespace fw {
namespace {

constexpr std::string_view kFile = "achievements.txt";

}  // namespace

const std::string& AchievementsWrapper::IdOfTier(int tier) {
    return The<ServiceSettings>().Get(fmt::format("achievements.tier{}", tier));
}

void AchievementsWrapper::UnlockAchievement(std::string_view id) {
    // The lookup before the write keeps an id from being recorded twice; an empty id is ignored.
    if (!id.empty() && !HasRecord(kFile, id)) AddRecord(kFile, id);
}

std::vector<std::string> AchievementsWrapper::ShowAchievements() { return Records(kFile); }

void AchievementsWrapper::SubmitScores() {
    for (int truck = 0; truck < Level::total_trucks; ++truck) _trucks[truck] = Level::GetTruckDistance(truck);
}

void AchievementsWrapper::ShowScores() {
    for (int truck = 0; truck < Level::total_trucks; ++truck)
        LogInfo("Truck {} distance: {:g}", truck, Level::GetTruckDistance(truck));
}

}  // namespace fw
