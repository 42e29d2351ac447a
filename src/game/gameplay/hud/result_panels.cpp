/*
 * Turns results into text, one function for a finished delivery and one for a police check. Both
 * write their labels through a helper that hides the empty ones. Each call sets all of its labels
 * and switches again, so the panels can be used over and over without traces of the previous
 * result.
 */
#include "game/gameplay/hud/result_panels.h"

#include <fmt/format.h>

#include "engine/ui/label.h"
#include "engine/ui/localization.h"
#include "engine/ui/slider.h"
#include "game/gameplay/career/career_rules.h"
#include "game/gameplay/career/police_verdict.h"
#include "game/gameplay/career/prices.h"
#include "game/profile/job.h"
#include "game/profile/level.h"

namespace fw {
namespace {

// An empty text takes no room.
void Write(const Object& panel, std::string_view name, const std::string& text) {
    auto& label = panel.Require<ui::Label>(name);
    label.SetText(text);
    // It also switches the label back on, so a line hidden by one result returns with the next
    // text.
    label.Owner().SetActive(!text.empty());
}

std::string Points(int experience) { return std::to_string(experience) + " XP"; }

}  // namespace

void FillJobDonePanel(const Object& panel, const Job& job, const DeliveryExperience& earned) {
    // Read once, so that the labels and the bar agree: at level 7 the labels show 7 and 8, and the
    // progress is that of 7.
    const int level = Level::GetLevel();
    Write(panel, "jobdone_distance", FormatNumber(job.distance, "n0") + " KM");
    Write(panel, "jobdone_reward", FormatNumber(job.reward, "#,###") + " €");
    Write(panel, "jobdone_nodamage", Points(earned.no_damage));
    Write(panel, "jobdone_parking", Points(earned.parking));
    Write(panel, "jobdone_totalxp", "TOTAL XP: " + FormatNumber(earned.Total(), "#,###") + " XP");
    Write(panel, "jobdone_current_level", fmt::format("{} {}", Localize("Level"), level));
    Write(panel, "jobdone_next_level", fmt::format("{} {}", Localize("Level"), level + 1));
    panel.Require<ui::ProgressBar>("jobdone_level_slider").SetValue(LevelProgress(level, Level::GetTotalXP()));

    // kNone matches neither test below, so both offers stay hidden in multiplayer.
    const JobDoneOffer offer = Level::multiplayer ? JobDoneOffer::kNone : OfferAfter(Level::GetTotalJobsDone());
    panel.Require("jobdone_ad0").SetActive(offer == JobDoneOffer::kFirst);
    panel.Require("jobdone_ad1").SetActive(offer == JobDoneOffer::kSecond);
    panel.Require("btn_close_jobdone").SetActive(!Level::multiplayer);
    panel.Require("btn_nextjob_mp").SetActive(Level::multiplayer);
}

void FillPoliceFinePanel(const Object& panel, const PoliceVerdict& verdict) {
    const bool fined = verdict.Fine() > 0;
    // Damage goes first when both reasons hold, and tiredness then takes the second line. A driver
    // who is only tired gets that reason here, and the second line is hidden. The text is also
    // looked up when there is no fine, but is not shown then.
    const std::string first_reason = Localize(verdict.too_damaged ? "FineDamage" : "FineTired");
    Write(panel, "fineTitle", Localize(fined ? "FinedFor" : "NoFine"));
    Write(panel, "fineType", fined ? first_reason : "");
    Write(panel, "fineTypeSecond", verdict.too_damaged && verdict.too_tired ? Localize("FineTired") : "");
    Write(panel, "fineValue", fined ? fmt::format("{} €", verdict.Fine()) : "");
    panel.Require<ui::Label>("fineButton/label").SetKey(fined ? "PayFine" : "Ok");
}

}  // namespace fw
