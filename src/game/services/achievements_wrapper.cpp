#include "game/services/achievements_wrapper.h"

#include "engine/core/log.h"
#include "game/services/local_records.h"
#include "game/services/service_settings.h"

namespace fw {

void AchievementsWrapper::UnlockAchievement(int tier) {
    constexpr std::string_view kFile = "achievements.txt";
    const std::string& id = The<ServiceSettings>().Get(fmt::format("achievements.tier{}", tier));
    if (!HasRecord(kFile, id)) AddRecord(kFile, id);
}

void AchievementsWrapper::SubmitScores() {
    for (int truck = 0; truck < Level::total_trucks; ++truck) _trucks[truck] = Level::GetTruckDistance(truck);
}

void AchievementsWrapper::ShowScores() {
    for (int truck = 0; truck < Level::total_trucks; ++truck)
        LogInfo("Truck {} distance: {:g}", truck, Level::GetTruckDistance(truck));
}

}  // namespace fw
