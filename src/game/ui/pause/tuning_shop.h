#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/ui/pause/color_mixer.h"
#include "game/ui/pause/text_prompt.h"
#include "game/ui/pause/tuning_pages.h"
#include "game/ui/pause/tuning_row.h"
#include "game/vehicle/truck_tuning.h"

namespace fw {

class PauseMenu;

// Tries parts on the showroom truck, which is a copy of the driven one here, and sells them into the profile.
class TuningShop {
public:
    TuningShop(PauseMenu& menu, const Object& panels);

    // Lasts until the next refresh, and stores nothing.
    void ViewTuning(TuningGroup group, int part_id);
    void PurchaseTuning(TuningGroup group, int part_id, const Price& price);
    void RemoveTuning(TuningGroup group, int part_id);
    // Puts the shelves, the showroom truck and the driven truck as the profile has them.
    void ApplySavedVehicleTuning();
    void MarkAffordable() const;

    // Turns the page of the tuning panel that is open.
    void ChangeTuningList(bool right);

    // The name of a flag: a country, a team, or else the maker's.
    static std::string ChangeFlags(int id);

    bool IsPromptOpen() const { return prompt_.IsOpen(); }
    void ClosePrompt() { prompt_.Close(); }

private:
    struct Shelf {
        std::vector<TuningRow> rows;
        int on_show = kNoPart;
        std::string last_typed;  // of a lettered part
    };

    // Every flag in both sizes, priced in gold.
    void PopulateFlagButtons(const Object& panels);
    Vehicle& Showroom() const;
    Shelf& ShelfOf(TuningGroup group) { return shelves_[static_cast<int>(group)]; }
    void Wear(TuningGroup group, int part_id);
    void MarkOnShow(TuningGroup group, int part_id);
    void MarkFitted(TuningGroup group, int part_id);
    void AskForLettering(TuningGroup group);

    PauseMenu& menu_;
    std::array<Shelf, kTuningGroupCount> shelves_;
    TuningPages visual_, paint_, performance_;
    ColorMixer mixer_;
    TextPrompt prompt_;
};

}  // namespace fw
