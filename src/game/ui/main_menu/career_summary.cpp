/*
 * Gathers the career's figures from the profile, formats them and writes them to labels found by
 * name. Since this happens in OnEnable, a figure that changes while the summary is in view is not
 * updated until it is enabled again.
 */
#include "game/ui/main_menu/career_summary.h"

#include "engine/core/number_format.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/gameplay/career/career_rules.h"
#include "game/gameplay/career/prices.h"
#include "game/profile/level.h"

namespace fw {
namespace {

constexpr int kSecondsPerMinute = 60;

std::string Grouped(double number) { return FormatNumber(number, "n0"); }

std::string DistanceText() {
    const double km = Level::GetTotalDistance();
    // The distance is stored in kilometres. Speed setting 0 shows it as it is, and other values
    // convert it to miles.
    return Level::GetSpeed() == 0 ? Grouped(km) + " km" : Grouped(km * kMilesPerKm) + " mi";
}

// The first one comes with the career.
int OwnedTrucks() {
    // Truck 0 is counted without looking at its purchase flag, so the loop starts at 1. With
    // trucks 2 and 5 bought, the result is 3.
    int owned = 1;
    for (int truck = 1; truck < Level::total_trucks; ++truck) owned += Level::GetPurchasedVehicle(truck);
    return owned;
}

}  // namespace

void CareerSummary::OnEnable() {
    // Whole minutes only: 3599 seconds show as 59.
    const int minutes = Level::GetTotalTime() / kSecondsPerMinute;
    const std::pair<const char*, std::string> figures[] = {
        {"val_level", Grouped(Level::GetLevel())},
        {"val_xp", Grouped(Level::GetTotalXP()) + " XP"},
        {"val_money", Euros(Level::GetMoney())},
        {"val_gold", Grouped(Level::GetGold()) + " §"},
        {"val_jobs", Grouped(Level::GetTotalJobsDone())},
        {"val_distance", DistanceText()},
        {"val_time", Grouped(minutes) + " min"},
        {"val_trucks", fmt::format("{} / {}", OwnedTrucks(), Level::total_trucks)},
    };
    // Labels that are absent are skipped, so a layout may hold just some of these names. An object
    // that has the name must bear a label, though.
    for (const auto& [name, text] : figures)
        if (const Object* label = Owner().Find(name)) label->Require<ui::Label>().SetText(text);
    if (const Object* bar = Owner().Find("level_progress"))
        bar->Require<ui::ProgressBar>().SetValue(LevelProgress(Level::GetLevel(), Level::GetTotalXP()));
}

}  // namespace fw
