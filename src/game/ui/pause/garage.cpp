/*
 * Walks the showroom through the trucks, and turns the one on show into a purchase or into the
 * driven truck. Browsing ends in Show(), which rebuilds the showroom truck if the id differs and
 * redraws the cards through ChangeInfo(). Selecting only stores the choice and raises a flag;
 * SwapWhenDue(), polled by PauseMenu, does the swap later. The truck on show is read from
 * MainGameplay each time, so it has to exist before these methods run.
 */
#include "game/ui/pause/garage.h"

#include "engine/core/clock.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/debug/gameplay_data.h"
#include "game/gameplay/career/prices.h"
#include "game/gameplay/career/stored_game.h"
#include "game/ui/bind_by_name.h"
#include "game/ui/pause/button_looks.h"
#include "game/ui/pause/pause_menu.h"
#include "game/ui/stepped.h"
#include "game/vehicle/vehicle.h"

namespace fw {
namespace {

constexpr double kSwapDelay = 0.1;  // real seconds, in which "please wait" gets drawn

}  // namespace

Garage::Garage(PauseMenu& menu, const Object& panels)
    : menu_(menu),
      own_card_(panels.Require("panel_changetruck")),
      dealer_card_(panels.Require("panel_truckdealer")),
      shop_gauges_(panels.Require("panel_upgrade_performance")) {
    const Object& own = panels.Require("panel_changetruck");
    const Object& dealer = panels.Require("panel_truckdealer");
    FW_BIND(panels, container_please_wait);
    FW_BIND(panels, truckDebugName);
    FW_BIND(own, container_sellvehicle);
    FW_BIND(own, tuning_buttons);
    FW_BIND(own, circle_oil_progress);
    FW_BIND(dealer, axle_choice);
    FW_BIND(dealer, btn_select);
    FW_BIND(dealer, btn_purchase_money);
    FW_BIND(dealer, btn_purchase_coins);
    FW_BIND(dealer, truck_price_money);
    FW_BIND(dealer, truck_price_coins);
    // Ordered by variant, so that index 0 is one rear axle; CheckAxleButtons() and ChangeAxles()
    // count the same way.
    axle_buttons_ = {dealer.Require<ui::Widget>("btn_oneAxle"), dealer.Require<ui::Widget>("btn_twoAxles"),
                     dealer.Require<ui::Widget>("btn_threeAxles")};
}

const Vehicle& Garage::OnShow() const { return *menu_.main->showroom_vehicle; }

Price Garage::PriceIn(Currency currency) const {
    return {currency == Currency::kGold ? OnShow().price_coins : OnShow().price, currency};
}

void Garage::Show(int truck_id, bool refresh_shop) {
    if (truck_id != OnShow().veh_id) menu_.main->BuildShowroomTruck(truck_id);
    // Goes through the menu to the tuning shop, after the rebuild, so that the shop deals with the
    // new truck.
    if (refresh_shop) menu_.ApplySavedVehicleTuning();
    ChangeInfo();
}

void Garage::ReturnToSelectedTruck() { Show(StoredTruckId()); }

void Garage::ChangeTruck(bool next) {
    const int start = OnShow().veh_id;
    // Stops at the next owned truck or back at the start. With no other truck owned, the same one
    // is shown again.
    int id = Stepped(start, next, Level::total_trucks);
    while (id != start && !Level::GetPurchasedVehicle(id)) id = Stepped(id, next, Level::total_trucks);
    Show(id);
}

void Garage::ChangeTruckDealer(bool next) {
    // The front variant is the one with a single rear axle, whatever axles the last model was
    // shown with.
    Show(TruckAxleVariants[Stepped(ModelOf(OnShow().veh_id), next, kModelCount)].front(), false);
}

void Garage::ChangeAxles(int variant) {
    const int id = TruckAxleVariants[ModelOf(OnShow().veh_id)].at(variant);
    if (id != kNoTruck) Show(id);
}

void Garage::Purchase(Currency currency) {
    // Ownership is granted only if Pay() succeeds. The refresh below runs either way, and after a
    // purchase it puts the select button in place of the two prices.
    if (PriceIn(currency).Pay()) Level::SetPurchasedVehicle(OnShow().veh_id, true);
    menu_.UpdateStats();
}

void Garage::SelectTruck() {
    // The choice is stored before Back(), because leaving the panel puts the stored truck on show
    // again.
    SelectTruckTest();
    container_please_wait->SetActive(true);
    last_update_selectvehicle_ = RealTime();
    menu_.Back();
}

void Garage::SelectTruckTest() {
    // No time is stamped here, so the swap does not wait for the notice unless SelectTruck() has
    // just set the time.
    Level::SetVehicle(OnShow().veh_id);
    selected_vehicle_ = true;
}

void Garage::ShowSellOffer(bool shown) { container_sellvehicle->SetActive(shown); }

// Nothing is sold; the offer only closes.
void Garage::SellVehicle() { ShowSellOffer(false); }

void Garage::SwapWhenDue() {
    // Polled every late frame. Selected at 20.00 s, a truck is still waiting at 20.05 s and is
    // swapped in the first poll after 20.10 s, when the notice has had time to appear.
    if (!selected_vehicle_ || RealTime() - last_update_selectvehicle_ <= kSwapDelay) return;
    selected_vehicle_ = false;
    container_please_wait->SetActive(false);
    menu_.main->ChangeVehicle();
    // The new truck is held until the game resumes, which a quick player has done already.
    if (!MainGameplay::paused) menu_.main->truck->rigidbody->SetKinematic(false);
    ChangeInfo();
}

void Garage::ChangeInfo() const {
    // The cards compare the truck on show with the driven one, so nothing is drawn until there is
    // a driven one.
    if (!menu_.main->truck) return;
    own_card_.Show(OnShow());
    dealer_card_.Show(OnShow());
    shop_gauges_.Show(OnShow());
    ShowOwnedTruckInfo();
    ShowOffer();
    CheckAxleButtons();
    DebugStuff();
}

void Garage::ShowOwnedTruckInfo() const {
    const int id = OnShow().veh_id;
    const bool in_use = id == menu_.main->truck->veh_id;
    // The shop fits parts to the driven truck, which the showroom copies only while it shows that one.
    SetAvailable(*tuning_buttons, in_use);
    // The driven truck's oil is read live; for the others the stored level is used.
    circle_oil_progress->fill = in_use ? menu_.main->truck->oil_percent : Level::GetOil(id);
}

void Garage::ShowOffer() const {
    const bool owned = Level::GetPurchasedVehicle(OnShow().veh_id);
    btn_select->Owner().SetActive(owned);
    SetAvailable(*btn_select, !Level::multiplayer);  // the room knows the player by the truck they came in
    btn_purchase_money->Owner().SetActive(!owned);
    btn_purchase_coins->Owner().SetActive(!owned);
    // Must follow the three switches above, since PassFocus() only moves a focus whose button has
    // become inactive.
    PassFocus(*btn_select->Owner().Parent(), owned ? *btn_select : *btn_purchase_money);

    ShowPrice(*btn_purchase_money, PriceIn(Currency::kMoney));
    ShowPrice(*btn_purchase_coins, PriceIn(Currency::kGold));
    truck_price_money->SetText(Euros(OnShow().price));
    truck_price_coins->SetText(FormatNumber(OnShow().price_coins, "##,###") + " §");
}

void Garage::CheckAxleButtons() const {
    const AxleVariants& variants = TruckAxleVariants[ModelOf(OnShow().veh_id)];
    // Without a second variant there is nothing to choose, and the whole row goes.
    axle_choice->SetActive(variants[1] != kNoTruck);
    for (int variant = 0; variant < kMostRearAxles; ++variant) {
        axle_buttons_[variant]->Owner().SetActive(variants[variant] != kNoTruck);
        SetChosen(*axle_buttons_[variant], variants[variant] == OnShow().veh_id);
    }
}

void Garage::DebugStuff() const {
    const GameplayData& switches = The<GameplayData>();
    truckDebugName->Owner().SetActive(switches.testMode && switches.debugNames && !Level::multiplayer);
    truckDebugName->SetText(fmt::format("Truck{}", OnShow().veh_id));
}

}  // namespace fw
