#pragma once

#include <string>

#include "engine/scene/handle.h"

namespace fw {

class Object;
namespace ui {
class Label;
class ProgressBar;
}  // namespace ui

// `hour` runs from 0 to 24. "9:05"
std::string Clock24(double hour);
// "12:30 PM"
std::string AmPmClock(double hour);

// The player's purse, the clock and the statistics panel.
class PauseStats {
public:
    explicit PauseStats(const Object& panels);

    void Show(double hour) const;
    // Under the statistics: the achievements this player has unlocked, or each driven truck's distance.
    void ShowAchievements() const;
    void ShowScores() const;

private:
    Handle<ui::Label> val_money, val_xp, val_coins, val_time;
    Handle<ui::Label> progress_tottime, progress_distance, progress_jobsdone;
    Handle<ui::Label> progress_curr_level, progress_next_level;
    Handle<ui::ProgressBar> progress_slider;
    Handle<ui::Label> val_records;
};

}  // namespace fw
