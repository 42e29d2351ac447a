#pragma once

#include <array>

#include "game/ui/pause/price.h"
#include "game/ui/pause/truck_axle_variants.h"
#include "game/ui/pause/truck_card.h"

namespace fw {

class PauseMenu;
namespace ui {
class Widget;
}

// Chooses the truck in the showroom: among the player's own, to drive, or among the dealer's, to buy.
class Garage {
public:
    Garage(PauseMenu& menu, const Object& panels);

    void ReturnToSelectedTruck();
    // To the next or the previous truck that the player owns.
    void ChangeTruck(bool next);
    // To the next or the previous model, with one rear axle.
    void ChangeTruckDealer(bool next);
    // `variant` is one less than the rear axles. One that the model lacks changes nothing.
    void ChangeAxles(int variant);
    // It is owned then, but not driven until it is selected.
    void Purchase(Currency currency);

    // The truck on show becomes the driven one, a moment later. The first also leaves the panel.
    void SelectTruck();
    void SelectTruckTest();
    void SwapWhenDue();

    // The sale is offered, but the dealer buys nothing back.
    void ShowSellOffer(bool shown);
    void SellVehicle();

    void ChangeInfo() const;

private:
    const Vehicle& OnShow() const;
    Price PriceIn(Currency currency) const;
    // The shop's buttons follow the truck on show only where the shop can be reached from.
    void Show(int truck_id, bool refresh_shop = true);
    void ShowOwnedTruckInfo() const;
    void ShowOffer() const;
    void CheckAxleButtons() const;
    void DebugStuff() const;

    PauseMenu& menu_;
    bool selected_vehicle_ = false;  // the swap is due
    double last_update_selectvehicle_ = 0;

    TruckCard own_card_, dealer_card_;
    TruckGauges shop_gauges_;
    Handle<Object> container_please_wait, container_sellvehicle, axle_choice;
    Handle<ui::Widget> tuning_buttons, btn_select, btn_purchase_money, btn_purchase_coins;
    Handle<ui::Label> truck_price_money, truck_price_coins, truckDebugName;
    Handle<ui::Sprite> circle_oil_progress;
    std::array<Handle<ui::Widget>, kMostRearAxles> axle_buttons_;
};

}  // namespace fw
