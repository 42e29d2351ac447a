/*
 * Runs the tuning shelves: a preview changes the showroom truck alone, while buying and removing
 * also store the result through the group's rules. Each shelf carries two separate marks, the part
 * on show and the part fitted; Wear moves the first and MarkFitted the second.
 * ApplySavedVehicleTuning sets both from the stored tuning, which ends any preview.
 */
#include "game/ui/pause/tuning_shop.h"

#include "engine/audio/audio_source.h"
#include "game/gameplay/main_gameplay.h"
#include "game/ui/pause/garage.h"
#include "game/ui/pause/pause_menu.h"
#include "game/vehicle/vehicle.h"

namespace fw {
namespace {

using enum TuningGroup;

// A part that bears the player's own words.
struct LetteredPart {
    const char* title;
    std::size_t max_characters;
    // These pointers are all that differs between plate and company, so AskForLettering can serve
    // both.
    std::string (*stored)(int truck_id);
    void (*store)(int truck_id, std::string_view text);
    void (Vehicle::*show)(const std::string& text);
};

constexpr LetteredPart kPlate{"TuningNamePlate", 10, Level::GetVehicleNameplate, Level::SetVehicleNameplate,
                              &Vehicle::ChangeNamePlateText};
constexpr LetteredPart kCompany{"TuningCompany", 12, Level::GetVehicleCompany, Level::SetVehicleCompany,
                                &Vehicle::ChangeCompanyText};

// A flag's place here is its id, and that id is stored on purchase: inserting a country would
// change the flags already bought. New ones also shift the teams, which are numbered after the
// countries.
constexpr std::string_view kCountryFlags[] = {
    "Austria", "Belgium", "Bulgaria", "Czech-Republic", "Denmark",   "Finland", "Germany",
    "Greece",  "Hungary", "Iceland",  "Ireland",        "Lithuania", "Norway",  "Poland",
    "Romania", "Serbia",  "Slovakia", "Slovenia",       "Spain",     "Ukraine", "United-Kingdom"};
constexpr int kTeamFlags = 8;
constexpr std::string_view kMakersFlag = "mardok";

constexpr bool IsFlag(TuningGroup group) { return group == kSmallFlags || group == kBigFlags; }

// Gold, by size; a team's flag costs more than a country's.
constexpr int FlagPrice(TuningGroup group, int flag) {
    // Ids 0 to 20 are countries and 21 to 28 teams, so small flag 20 costs 100 and small flag 21
    // costs 130.
    const bool team = flag >= std::ssize(kCountryFlags);
    return group == kSmallFlags ? (team ? 130 : 100) : (team ? 180 : 150);
}

constexpr bool IsLettered(TuningGroup group) { return group == kNamePlate || group == kCompanyName; }

// The other group whose parts come and go with this one's, or else the group itself.
constexpr TuningGroup PartnerOf(TuningGroup group) {
    // An engine and its gearbox are marked by the same part id, so both shelves must change
    // together.
    return group == kEngine ? kGearbox : group == kGearbox ? kEngine : group;
}

}  // namespace

// The rows' click handlers refer to this shop, so it must stay in place; its TuningPages members,
// which cannot be copied, keep it from being copied or moved.
TuningShop::TuningShop(PauseMenu& menu, const Object& panels)
    : menu_(menu),
      visual_(panels.Require("panel_upgrade_visual")),
      paint_(panels.Require("panel_upgrade_paint")),
      performance_(panels.Require("panel_upgrade_performance")),
      mixer_(panels.Require("panel_upgrade_paint")),
      prompt_(panels.Require("text_prompt")) {
    for (int index = 0; index < kTuningGroupCount; ++index) {
        const auto group = static_cast<TuningGroup>(index);
        // Flags have generated parts, and their shelves are filled below.
        if (IsFlag(group)) continue;
        Object& shelf = panels.Require(fmt::format("shelf_{}", RulesOf(group).name));
        for (const TuningPart& part : PartsOnSale(group)) ShelfOf(group).rows.emplace_back(shelf, *this, group, part);
    }
    PopulateFlagButtons(panels);
}

std::vector<TuningPart> FlagsOnSale(TuningGroup group) {
    std::vector<TuningPart> flags;
    for (int flag = 0; flag < std::ssize(kCountryFlags) + kTeamFlags; ++flag)
        flags.push_back(
            {.id = flag, .price = {FlagPrice(group, flag), Currency::kGold}, .name = TuningShop::ChangeFlags(flag)});
    return flags;
}

void TuningShop::PopulateFlagButtons(const Object& panels) {
    for (const TuningGroup group : {kSmallFlags, kBigFlags}) {
        Object& shelf = panels.Require(fmt::format("shelf_{}", RulesOf(group).name));
        // Buttons count from 1 and flags from 0, so flag 0 gets "Btn_1_Purchase".
        for (const TuningPart& part : FlagsOnSale(group))
            ShelfOf(group).rows.emplace_back(shelf, *this, group, part).NameButtons(fmt::format("Btn_{}", part.id + 1));
    }
}

std::string TuningShop::ChangeFlags(int id) {
    if (id >= 0 && id < std::ssize(kCountryFlags)) return std::string(kCountryFlags[id]);
    // Teams count from 1: id 23 gives 23 - 21 + 1, "Team 3". Ids below 0 or above 28 fall through
    // to the maker's flag.
    if (id >= std::ssize(kCountryFlags) && id < std::ssize(kCountryFlags) + kTeamFlags)
        return fmt::format("Team {}", id - std::ssize(kCountryFlags) + 1);
    return std::string(kMakersFlag);
}

Vehicle& TuningShop::Showroom() const { return *menu_.main->showroom_vehicle; }

void TuningShop::ViewTuning(TuningGroup group, int part_id) {
    // Read before Wear overwrites on_show: a second look at the part being worn takes it off, if
    // the group's rules say so.
    const bool takes_off = ShelfOf(group).on_show == part_id && RulesOf(group).second_look == SecondLook::kTakesOff;
    Wear(group, takes_off ? kNoPart : part_id);
    if (IsLettered(group) && !takes_off) AskForLettering(group);
}

void TuningShop::PurchaseTuning(TuningGroup group, int part_id, const Price& price) {
    // Payment comes first, so a refused one leaves the stored tuning, the marks and the truck as
    // they were.
    if (!price.Pay()) return menu_.SetPanel(PausePanelId::kNotEnoughMoney);
    const int truck_id = Showroom().veh_id;
    RulesOf(group).store(truck_id, part_id);
    // A color is stored as the mix on the sliders. It clears the fitted mark on the paint shelf
    // and sets none on its own.
    if (group == kColor) {
        Level::SetVehicleColor(truck_id, mixer_.Mixed());
        MarkFitted(kPaint, kNoPart);
    } else {
        MarkFitted(group, part_id);
    }
    Wear(group, part_id);
    if (IsLettered(group)) AskForLettering(group);
    menu_.UpdateStats();
    menu_.main->sounds.coins_sound->Play();
}

// Free, whatever it leaves fitted.
void TuningShop::RemoveTuning(TuningGroup group, int part_id) {
    const TuningRules& rules = RulesOf(group);
    if (rules.removal == Removal::kNotOffered) return;
    // Only kTakesTheButtonsPart lets the button choose what stays on; the other rules leave
    // kNoPart.
    const int left_on = rules.removal == Removal::kTakesTheButtonsPart ? part_id : kNoPart;
    rules.store(Showroom().veh_id, left_on);
    Wear(group, left_on);
    // Here the row keeps its fitted mark, although kNoPart is now stored and worn.
    if (rules.removal == Removal::kLeftMarked) return;
    MarkFitted(group, left_on);
    if (rules.removal != Removal::kKeptForRefit) return;
    // MarkFitted has just put the whole shelf up for sale, so the removed part must be marked as
    // owned after it, not before.
    for (TuningRow& row : ShelfOf(group).rows)
        if (row.PartId() == part_id) row.SetState(PartState::kOwned);
}

void TuningShop::ApplySavedVehicleTuning() {
    Vehicle& showroom = Showroom();
    for (int index = 0; index < kTuningGroupCount; ++index) {
        const auto group = static_cast<TuningGroup>(index);
        const int stored = RulesOf(group).stored(showroom.veh_id);
        // Engine and gearbox mark each other's shelves, so the stored id of the later group stands
        // on both.
        MarkFitted(group, stored);
        MarkOnShow(group, stored);
    }
    // Under a livery the sliders keep whatever the player last mixed.
    if (Level::GetVehiclePaint(showroom.veh_id) <= kBasePaint) mixer_.Set(Level::GetVehicleColor(showroom.veh_id));
    showroom.ApplyTuning();
    showroom.ChangeEngine(Level::GetVehicleEngine(showroom.veh_id));
    menu_.main->truck->ApplyTuning();
}

void TuningShop::MarkAffordable() const {
    for (const Shelf& shelf : shelves_)
        for (const TuningRow& row : shelf.rows) row.MarkAffordable();
}

void TuningShop::ChangeTuningList(bool right) {
    // With none of these three panels open, no page turns.
    if (menu_.currentPanel == PausePanelId::kUpgradeVisual) visual_.Turn(right);
    if (menu_.currentPanel == PausePanelId::kUpgradePaint) paint_.Turn(right);
    if (menu_.currentPanel == PausePanelId::kUpgradePerformance) performance_.Turn(right);
}

void TuningShop::Wear(TuningGroup group, int part_id) {
    RulesOf(group).fit(Showroom(), part_id);
    // Trying a color takes the mark off the paint shelf, just as buying one does.
    if (group == kColor) {
        MarkOnShow(kPaint, kNoPart);
    } else {
        MarkOnShow(group, part_id);
    }
    menu_.garage->ChangeInfo();
}

void TuningShop::MarkOnShow(TuningGroup group, int part_id) {
    // A group without a partner is its own, so its shelf is visited twice with the same result.
    for (Shelf* shelf : {&ShelfOf(group), &ShelfOf(PartnerOf(group))}) {
        shelf->on_show = part_id;
        for (const TuningRow& row : shelf->rows) row.SetOnShow(row.PartId() == part_id);
    }
}

void TuningShop::MarkFitted(TuningGroup group, int part_id) {
    // This also turns owned rows back to for sale.
    for (Shelf* shelf : {&ShelfOf(group), &ShelfOf(PartnerOf(group))})
        for (TuningRow& row : shelf->rows)
            row.SetState(row.PartId() == part_id ? PartState::kFitted : PartState::kForSale);
}

// Anyone may try words on the truck, but only a part that is paid for keeps them.
void TuningShop::AskForLettering(TuningGroup group) {
    // The prompt's handlers keep both references after this call ends: the lettered parts are
    // constants and the shelf lives in the shop's array.
    const LetteredPart& part = group == kNamePlate ? kPlate : kCompany;
    Shelf& shelf = ShelfOf(group);
    const std::string stored = part.stored(Showroom().veh_id);
    const auto show = [this, &part](const std::string& text) { (Showroom().*part.show)(text); };
    const auto keep = [this, &part, &shelf](const std::string& text) {
        shelf.last_typed = text;
        // Checked when the words arrive, not when the prompt opens. Unpaid words stay in
        // last_typed alone, to be offered next time if none are stored. The first row speaks for
        // the group, so the shelf must not be empty.
        if (shelf.rows.front().State() == PartState::kFitted) part.store(Showroom().veh_id, text);
    };
    prompt_.Open({part.title, stored.empty() ? shelf.last_typed : stored, part.max_characters, show, keep});
}

}  // namespace fw
