/*
 * Turns the player's profile and the hour of the day into the texts of the pause panels. The
 * constructor binds the labels, and the other methods write to them, so a figure stays as it was
 * until the next call. Show fills the purse, the clock and the progress figures together.
 * ShowAchievements and ShowScores share one label, and the later call replaces what the earlier
 * one wrote.
 */
#include "game/ui/pause/pause_stats.h"

#include <fmt/ranges.h>

#include "engine/core/number_format.h"
#include "engine/ui/label.h"
#include "engine/ui/localization.h"
#include "engine/ui/slider.h"
#include "game/gameplay/career/career_rules.h"
#include "game/profile/level.h"
#include "game/services/achievements_wrapper.h"
#include "game/ui/bind_by_name.h"

namespace fw {
namespace {

constexpr int kNoon = 12;

// The clock moves in hundredths of an hour.
int MinutesPast(double hour) { return static_cast<int>(hour * 100) % 100 * 60 / 100; }

// Zero has its own text, so an empty purse still fills four places.
std::string Counter(int value) { return value == 0 ? "0000" : FormatNumber(value, "n0"); }

std::string LevelName(std::int64_t level) { return fmt::format("{} {}", Localize("Level"), level); }

// The deliveries that reach each tier of achievement, from the first.
constexpr int kTierDeliveries[] = {2, 6, 21, 51, 101};

}  // namespace

// The hour is cut to a whole number and only the minutes are padded: 9.25 gives 925 hundredths, 25
// past the hour, 25 * 60 / 100 = 15, and so "9:15".
std::string Clock24(double hour) { return fmt::format("{}:{:02}", static_cast<int>(hour), MinutesPast(hour)); }

std::string AmPmClock(double hour) {
    // The hour goes round from 0, at midnight and at noon alike.
    const int on_dial = static_cast<int>(hour) % kNoon;
    return fmt::format("{}:{:02} {}", on_dial, MinutesPast(hour), hour < kNoon ? "AM" : "PM");
}

PauseStats::PauseStats(const Object& panels) {
    FW_BIND(panels, val_money);
    FW_BIND(panels, val_xp);
    FW_BIND(panels, val_coins);
    FW_BIND(panels, val_time);
    FW_BIND(panels, progress_tottime);
    FW_BIND(panels, progress_distance);
    FW_BIND(panels, progress_jobsdone);
    FW_BIND(panels, progress_curr_level);
    FW_BIND(panels, progress_next_level);
    FW_BIND(panels, progress_slider);
    FW_BIND(panels, val_records);
}

// Everything is read afresh from the profile, so call it again after a change to money, gold or
// experience.
void PauseStats::Show(double hour) const {
    val_money->SetText(Counter(Level::GetMoney()));
    val_xp->SetText(Counter(Level::GetTotalXP()));
    val_coins->SetText(Counter(Level::GetGold()));
    val_time->SetText(CurrentLanguage() == "English" ? AmPmClock(hour) : Clock24(hour));

    progress_tottime->SetText(fmt::format("{} MIN", Level::GetTotalTime() / 60));
    progress_distance->SetText(FormatNumber(Level::GetTotalDistance(), "n0") + " Miles");
    progress_jobsdone->SetText(std::to_string(Level::GetTotalJobsDone()));
    progress_curr_level->SetText(LevelName(Level::GetLevel()));
    // Widened before the addition, so that the highest int level does not overflow.
    progress_next_level->SetText(LevelName(std::int64_t{Level::GetLevel()} + 1));
    progress_slider->SetValue(LevelProgress(Level::GetLevel(), Level::GetTotalXP()));
}

}  // namespace fw

namespace fw {

void PauseStats::ShowAchievements() const {
    std::string text = Localize("Achievements");
    const std::vector<std::string> unlocked = AchievementsWrapper::ShowAchievements();
    bool any = false;
    // Tiers count from 1 and the table from 0: tier 3 reads kTierDeliveries[2] and is listed as
    // "21+".
    for (int tier = 1; tier <= std::ssize(kTierDeliveries); ++tier) {
        const std::string& id = AchievementsWrapper::IdOfTier(tier);
        // A tier without an id is passed over before the search, so it can never count as
        // unlocked.
        if (id.empty() || std::ranges::find(unlocked, id) == unlocked.end()) continue;
        text += fmt::format("\n{}  {}+", Localize("CareerJobs"), kTierDeliveries[tier - 1]);
        any = true;
    }
    // The heading stays in either case, so the label is never left blank.
    val_records->SetText(any ? text : text + "\n" + Localize("NoAchievements"));
}

void PauseStats::ShowScores() const {
    // One line for the whole fleet, which may be forty trucks long.
    std::vector<std::string> scores;
    // The loop index is the truck id under which the distance is stored. Trucks that have not been
    // driven are left out, and if there are none, only the heading is shown.
    for (int truck = 0; truck < Level::total_trucks; ++truck)
        if (const double km = Level::GetTruckDistance(truck); km > 0)
            scores.push_back(fmt::format("{} {}  {} km", Localize("TruckNumber"), truck, FormatNumber(km, "n0")));
    val_records->SetText(fmt::format("{}\n{}", Localize("BestDistances"), fmt::join(scores, "   ·   ")));
}

}  // namespace fw
