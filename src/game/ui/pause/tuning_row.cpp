/*
 * Builds the line of one part from a template, fills in its texts and art, and ties its buttons to
 * the shop. A click goes out to the shop with the group and part id; the shop answers through
 * SetState and SetOnShow, which switch the buttons and the mark. The row itself neither takes
 * payment nor stores anything.
 */
#include "game/ui/pause/tuning_row.h"

#include "engine/core/number_format.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_file.h"
#include "engine/ui/picture.h"
#include "game/gameplay/career/prices.h"
#include "game/ui/bind_by_name.h"
#include "game/ui/pause/button_looks.h"
#include "game/ui/pause/tuning_shop.h"

namespace fw {
namespace {

void Describe(const Object& row, TuningGroup group, const TuningPart& part) {
    row.Require<ui::Label>("part_name").SetText(part.name);
    row.Require<ui::Label>("part_note").SetText(part.note);
    row.Require("part_note").SetActive(!part.note.empty());

    auto& icon = row.Require<ui::Sprite>("part_icon");
    icon.Owner().SetActive(!part.icon.empty());
    icon.color = part.icon_color;
    // Only one of the two is filled: a part without an icon shows the picture found by its group
    // and id.
    if (part.icon.empty()) {
        row.Require<ui::Picture>("part_picture").art_path = TuningPicturePath(group, part.id);
    } else {
        icon.SetIcon(part.icon);
    }

    const bool in_gold = part.price.currency == Currency::kGold;
    row.Require<ui::Label>("price_val")
        .SetText(in_gold ? FormatNumber(part.price.amount, "n0") + " §" : Euros(part.price.amount));
}

}  // namespace

TuningRow::TuningRow(Object& shelf, TuningShop& shop, TuningGroup group, const TuningPart& part)
    : part_id_(part.id), price_(part.price), removable_(RulesOf(group).removal != Removal::kNotOffered) {
    Object& row = ui::AddFromTemplate(shelf, "pause/tuning.yaml", "part_row", {});
    row.name = fmt::format("{}{}", RulesOf(group).name, part.id);
    Describe(row, group, part);
    row_ = row;
    FW_BIND(row, view);
    FW_BIND(row, purchase);
    FW_BIND(row, refit);
    FW_BIND(row, remove);
    FW_BIND(row, installed);

    // The handlers copy the id and price and do not capture the row, because rows sit in a vector
    // that moves them as it grows. The shop is held by reference and must outlive the buttons.
    view->on_click.Connect([&shop, group, id = part_id_] { shop.ViewTuning(group, id); });
    purchase->on_click.Connect(
        [&shop, group, id = part_id_, price = price_] { shop.PurchaseTuning(group, id, price); });
    // An owned part was paid for earlier, so it takes the purchase path with an empty price.
    refit->on_click.Connect([&shop, group, id = part_id_] { shop.PurchaseTuning(group, id, {}); });
    // Under this rule the shop fits whatever id the button sends, so kNoPart leaves the group
    // bare. Otherwise the id tells the shop which row was removed.
    const bool leaves_none = RulesOf(group).removal == Removal::kTakesTheButtonsPart;
    remove->on_click.Connect([&shop, group, id = leaves_none ? kNoPart : part_id_] { shop.RemoveTuning(group, id); });
}

void TuningRow::SetState(PartState state) {
    state_ = state;
    // The buy button, the refit button and the fitted mark exclude one another; the remove button
    // joins the mark only where the group's rules offer removal.
    purchase->Owner().SetActive(state == PartState::kForSale);
    refit->Owner().SetActive(state == PartState::kOwned);
    installed->SetActive(state == PartState::kFitted);
    remove->Owner().SetActive(state == PartState::kFitted && removable_);
    // Not on to the button that undoes it: a second press must not cost the player what the first one bought.
    PassFocus(*row_, *view);
}

void TuningRow::SetOnShow(bool on_show) const { SetChosen(*view, on_show); }

void TuningRow::MarkAffordable() const { ShowPrice(*purchase, price_); }

void TuningRow::NameButtons(std::string_view prefix) const {
    purchase->Owner().name = fmt::format("{}_Purchase", prefix);
    view->Owner().name = fmt::format("{}_View", prefix);
    remove->Owner().name = fmt::format("{}_Remove", prefix);
}

}  // namespace fw
