/*
 * Fills a grid with driver cards from the shop data, hires drivers for money and pays out their
 * profit once a game day. Clicks go to HireDriver(), which updates the stored flag, refreshes the
 * menu and saves. PayWhenDue() runs apart from that, on the game's hour, and adds the profit of
 * the drivers whose flag is set.
 */
#include "game/ui/pause/hired_drivers.h"

#include "engine/core/clock.h"
#include "engine/core/data_file.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_file.h"
#include "game/gameplay/career/prices.h"
#include "game/gameplay/main_gameplay.h"
#include "game/ui/pause/button_looks.h"
#include "game/ui/pause/pause_menu.h"
#include "game/ui/pause/price.h"

namespace fw {
namespace {

constexpr double kPayHour = 10;
constexpr double kNearlyPayHour = 9.9;
constexpr double kGlanceInterval = 3;  // real seconds

Object& AddCard(Object& grid, const DataNode& driver) {
    Object& card = ui::AddFromTemplate(grid, "pause/drivers.yaml", "driver_card", {});
    card.Require<ui::Label>("driver_name").SetText(driver.Get<std::string>("name"));
    card.Require<ui::Label>("driver_profit").SetText("+" + Euros(driver.Get<int>("profit")));
    card.Require<ui::Label>("hire/price").SetText(Euros(driver.Get<int>("price")));
    card.Require<ui::Widget>("portrait").color = driver.Get<Color>("color");
    return card;
}

}  // namespace

bool Payday::HasCome(double hour) {
    // Glances at 9.95, 10.02 and 10.07 give false, true and false: the first arms the flag, the
    // second spends it. A game loaded at 14 pays nothing, as the flag was never armed.
    if (hour >= kPayHour) return std::exchange(is_near_, false);
    is_near_ |= hour >= kNearlyPayHour;
    return false;
}

HiredDrivers::HiredDrivers(PauseMenu& menu, const Object& panels) : menu_(menu) {
    Object& grid = panels.Require("driver_cards");
    for (const DataNode& driver : LoadData("shop.yaml")["drivers"]) {
        // The id is the driver's place in the data file and also the key of the stored hired flag,
        // so reordering the file would hand the flags to other drivers.
        const int id = std::ssize(drivers_);
        Object& card = AddCard(grid, driver);
        card.name = fmt::format("driver{}", id);
        auto& hire = card.Require<ui::Button>("hire");
        hire.on_click.Connect([this, id] { HireDriver(id); });
        drivers_.push_back({driver.Get<int>("price"), driver.Get<int>("profit"), hire, card.Require("hired")});
    }
}

void HiredDrivers::HireDriver(int driver_id) {
    // A second click on a driver already hired must not charge again.
    if (Level::GetHiredDriver(driver_id)) return;
    if (Price{drivers_.at(driver_id).price}.Pay()) {
        Level::SetHiredDriver(driver_id, true);
        menu_.UpdateStats();
    } else {
        menu_.SetPanel(PausePanelId::kNotEnoughMoney);
    }
    menu_.main->SaveGame();
}

void HiredDrivers::RefreshDrivers() const {
    for (int id = 0; id < std::ssize(drivers_); ++id) {
        const Driver& driver = drivers_[id];
        // The hire button and the hired mark take turns, so a card shows one of them.
        driver.hire->Owner().SetActive(!Level::GetHiredDriver(id));
        driver.hired->SetActive(Level::GetHiredDriver(id));
        ShowPrice(*driver.hire, {driver.price});
    }
}

void HiredDrivers::PayWhenDue(double hour) {
    // Called every frame, but it looks at the hour only after more than three real seconds have
    // passed since the last glance.
    if (RealTime() - last_update_drivers_ <= kGlanceInterval) return;
    last_update_drivers_ = RealTime();
    if (!payday_.HasCome(hour)) return;
    for (int id = 0; id < std::ssize(drivers_); ++id)
        if (Level::GetHiredDriver(id)) Level::AddMoney(drivers_[id].profit);
}

}  // namespace fw
