/*
 * Spreads the company's offers over three bands of six rows, one band for each tier. Regular
 * offers are filled in for the player's own band and those below it, the double-trailer and
 * special ones for the own band alone. The other rows are given null, which hides them, so nothing
 * stays from an earlier filling.
 */
#include "game/gameplay/hud/job_list.h"

#include "engine/ui/label.h"
#include "engine/ui/scroll_list.h"
#include "game/gameplay/career/career_rules.h"
#include "game/gameplay/hud/ui_job.h"
#include "game/profile/company.h"

namespace fw {
namespace {

// Each level band has its regular offers, then a double-trailer offer, then a special one.
constexpr int kRegularRows = 4;
constexpr int kRowsPerBand = kRegularRows + 2;

}  // namespace

void FillJobList(Object& panel, const Company& company, int level, const Object& truck, bool has_multiple_axles) {
    const auto fill = [&](int index, Job* offer, RewardStyle style = RewardStyle::kGrouped) -> UIJob& {
        // SetValues writes the distance into the row, so it has to be worked out first.
        if (offer)
            offer->distance =
                kJobKmPerMetre * glm::distance(truck.Position(), offer->destination_transform->Position());
        UIJob& row = UIJob::RowOf(panel, index);
        row.SetValues(offer, style);
        return row;
    };

    const int own_band = Company::LevelBand(level);
    const std::array tiers = {&company.easy_jobs, &company.medium_jobs, &company.hard_jobs};
    for (int band = 0; band < std::ssize(tiers); ++band) {
        // Band 1 starts at row 6: regular offers in 6 to 9, the double trailer in 10, the special
        // one in 11.
        const int first = band * kRowsPerBand;
        const RewardStyle style = band == 0 ? RewardStyle::kGrouped : RewardStyle::kPlain;
        for (int i = 0; i < kRegularRows; ++i)
            fill(first + i, band <= own_band ? (*tiers[band])[i].get() : nullptr, style);
        fill(first + kRegularRows, band == own_band ? company.doubletrailer_jobs[band].get() : nullptr);
        // This runs for hidden rows too, which works because SetTakeable touches the row's widgets
        // and not its job.
        fill(first + kRegularRows + 1, band == own_band ? company.special_jobs[band].get() : nullptr)
            .SetTakeable(has_multiple_axles);
    }
    panel.Require<ui::ScrollList>("job_list").ScrollToTop();
}

}  // namespace fw
