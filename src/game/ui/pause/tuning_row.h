#pragma once

#include <string_view>

#include "engine/scene/handle.h"
#include "game/ui/pause/tuning_catalogue.h"

namespace fw {

class Object;
class TuningShop;
namespace ui {
class Button;
}

enum class PartState { kForSale, kFitted, kOwned };

// A part's line on the shelf: its preview button and, by its state, the button that buys, removes or refits it.
class TuningRow {
public:
    TuningRow(Object& shelf, TuningShop& shop, TuningGroup group, const TuningPart& part);

    int PartId() const { return part_id_; }
    PartState State() const { return state_; }
    void SetState(PartState state);
    // Whether the showroom truck wears the part, bought or not.
    void SetOnShow(bool on_show) const;
    void MarkAffordable() const;
    // Its buy, preview and remove buttons by names of their own, as "Btn_3_Purchase" with the prefix "Btn_3".
    void NameButtons(std::string_view prefix) const;

private:
    int part_id_;
    Price price_;
    bool removable_;
    PartState state_ = PartState::kForSale;
    Handle<Object> row_, installed;
    Handle<ui::Button> view, purchase, refit, remove;
};

}  // namespace fw
