/*
 * Runs the pause menu: it owns the garage, shop, drivers, rewards and other parts, and decides
 * which panel is in view. Changes of panel go through SetPanel(), which sets up the cameras and
 * the showroom truck, refreshes the figures and then shows one sheet and hides the rest. Back()
 * picks the panel to return to from the current one. Apart from that, OnLateFrame() polls the
 * parts that have delayed work, paused or not.
 */
#include "game/ui/pause/pause_menu.h"

#include "engine/input/input.h"
#include "engine/scene/art.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/weather/weather_system.h"
#include "game/gameplay/career/career_rules.h"
#include "game/gameplay/career/prices.h"
#include "game/gameplay/main_gameplay.h"
#include "game/profile/company.h"
#include "game/profile/level.h"
#include "game/services/cloud_save.h"
#include "game/ui/pause/garage.h"
#include "game/ui/pause/garage_camera.h"
#include "game/ui/pause/hired_drivers.h"
#include "game/ui/pause/map_panel.h"
#include "game/ui/pause/pause_fly_panel.h"
#include "game/ui/pause/pause_stats.h"
#include "game/ui/pause/rescue_truck.h"
#include "game/ui/pause/rewards.h"
#include "game/ui/pause/tuning_shop.h"

namespace fw {
namespace {

using enum PausePanelId;

// SetPanel() finds a sheet only through this table, so a new id needs a row here and an object of
// that name below the pause root.
constexpr std::pair<PausePanelId, const char*> kPanelNames[] = {
    {kMain, "panel_mainpause"},
    {kMap, "panel_map"},
    {kChangeTruck, "panel_changetruck"},
    {kProgress, "panel_progress"},
    {kNotEnoughMoney, "panel_not_enough_money"},
    {kRescue, "panel_rescue"},
    {kCancelJob, "panel_cancel_job"},
    {kUpgradeVisual, "panel_upgrade_visual"},
    {kUpgradePaint, "panel_upgrade_paint"},
    {kUpgradePerformance, "panel_upgrade_performance"},
    {kViewVehicle, "panel_view_vehicle"},
    {kGifts, "panel_gifts"},
    {kInvite, "panel_invitefb"},
    {kDailyReward, "panel_dailyreward"},
    {kManagement, "panel_management"},
    {kTruckDealer, "panel_truckdealer"},
};

// The main panel and the map appear and vanish at once; the others are animated.
constexpr bool Slides(PausePanelId id) { return id != kMain && id != kMap; }

}  // namespace

PauseMenu::PauseMenu() = default;
// Defined here, where the parts' headers are included, because a unique_ptr needs the complete
// type to delete it.
PauseMenu::~PauseMenu() = default;

void PauseMenu::OnCreate() {
    main = MainGameplay::Find();
    cloud_save = Owner().Require<CloudSave>();
    garage_cam_ = Owner().Require<GarageCamera>("GarageCamera");
    root_ = RequireObject("HUD/Panel_Pause");
    for (const auto& [id, name] : kPanelNames) panels_.push_back({id, root_->Require<PauseFlyPanel>(name)});

    // The parts are built last, as they are given the root and, for the rescue, the gameplay
    // object found above.
    garage = std::make_unique<Garage>(*this, *root_);
    shop = std::make_unique<TuningShop>(*this, *root_);
    drivers = std::make_unique<HiredDrivers>(*this, *root_);
    rewards = std::make_unique<Rewards>(*this, *root_);
    stats_ = std::make_unique<PauseStats>(*root_);
    map_ = std::make_unique<MapPanel>(*root_);
    rescue_ = std::make_unique<RescueTruck>(*main);
    root_->Require<ui::Label>("val_rescue_price").SetText(Euros(RescueTruck::kPrice));
    root_->Require<ui::Label>("val_cancel_fee").SetText(Euros(kCancellationFee));
    root_->Require("btn_invite_menu").SetActive(!Level::GetFbInvited());
}

void PauseMenu::OnFrame() {
    if (!MainGameplay::paused) return;
    const bool connected = !The<Input>().ConnectedControllers().empty();
    // Written only when it changes, not on every paused frame.
    if (connected != Level::GetControllerConnected()) Level::SetControllerConnected(connected);
}

void PauseMenu::OnLateFrame() {
    // Until the game is going, a pending swap, release or payday waits.
    if (!main->go) return;
    rescue_->ReleaseWhenDue();
    drivers->PayWhenDue(main->weather_system->hour);
    rewards->RefreshWhenDue();
    garage->SwapWhenDue();
}

void PauseMenu::SetPanel(PausePanelId id) {
    // Only one step is remembered, which is enough for the two panels that Back() returns from by
    // last_panel_.
    last_panel_ = std::exchange(currentPanel, id);
    map_->SetOpen(id == kMap);
    garage_cam_->SetOrbiting(id == kViewVehicle);
    shop->ClosePrompt();
    // A truck that was only looked at gives way to the stored one everywhere but at the dealer's.
    // This precedes UpdateStats(), so that the figures belong to the right truck.
    if (id != kTruckDealer) garage->ReturnToSelectedTruck();
    UpdateStats();

    // Each sheet moves in its own way: from kMain to kProgress, the main panel vanishes at once
    // while the progress panel slides in.
    for (const Panel& panel : panels_) {
        if (panel.id == id)
            panel.sheet->Show(Slides(id));
        else
            panel.sheet->Hide(Slides(panel.id));
    }
}

void PauseMenu::Back() {
    // An open prompt takes the first press, and the panel below it stays.
    if (shop->IsPromptOpen()) return shop->ClosePrompt();
    switch (currentPanel) {
        case kMain: main->Pause(false); return The<Art>().FreeUnused();
        case kNotEnoughMoney:
        // Back to where the panel was opened from: kManagement, then kNotEnoughMoney, then Back()
        // gives kManagement again.
        case kViewVehicle: return SetPanel(last_panel_);
        case kUpgradeVisual:
        case kUpgradePaint:
        case kUpgradePerformance: return SetPanel(kChangeTruck);
        case kChangeTruck: return SetPanel(kMain);
        default: HidePanels(); return SetPanel(kMain);
    }
}

void PauseMenu::HidePanels() {
    // An animated Hide() leaves a panel active, so these are switched off outright before the main
    // panel comes. One that is not listed, such as kProgress, slides out in SetPanel().
    constexpr PausePanelId kHiddenAtOnce[] = {kChangeTruck, kUpgradeVisual, kUpgradePaint, kUpgradePerformance,
                                              kViewVehicle, kManagement,    kTruckDealer,  kRescue,
                                              kMap,         kCancelJob};
    for (const Panel& panel : panels_)
        if (std::ranges::count(kHiddenAtOnce, panel.id)) panel.sheet->Hide(false);
}

void PauseMenu::ViewTruck(bool on) {
    // Asked for twice, the view would otherwise become its own last panel and Back() would stay in
    // it. Switching it off does nothing from another panel, which Back() would have closed.
    if (on != (currentPanel == kViewVehicle)) on ? SetPanel(kViewVehicle) : Back();
}

void PauseMenu::Rescue() {
    SetPanel(kMain);
    // The later part of the rescue, ReleaseWhenDue(), is polled in OnLateFrame().
    rescue_->Rescue();
}

// Call it after money or ownership has changed, as Garage and HiredDrivers do; it redraws the
// figures that depend on them.
void PauseMenu::UpdateStats() {
    rewards->UpdateGifts();
    stats_->Show(main->weather_system->hour);
    garage->ChangeInfo();
    shop->MarkAffordable();
    RefreshDrivers();
}

void PauseMenu::ShowAchievements() const { stats_->ShowAchievements(); }

void PauseMenu::ShowScores() const { stats_->ShowScores(); }

void PauseMenu::RefreshDrivers() { drivers->RefreshDrivers(); }

// Lets the garage reach the shop without holding it.
void PauseMenu::ApplySavedVehicleTuning() { shop->ApplySavedVehicleTuning(); }

void PauseMenu::SelectTruckTest() { garage->SelectTruckTest(); }

void PauseMenu::HideSinglePlayerButtons() {
    // No method here switches these on again.
    for (const char* button : {"btn_changetruck", "btn_viewtruck", "btn_management", "btn_photomode"})
        root_->Require(button).SetActive(false);
}

void PauseMenu::ShowJobInfo(const Job* job) {
    Object& box = root_->Require("container_job_info");
    box.SetActive(job != nullptr);
    box.Require("btn_cancel_current_job").SetActive(!Level::multiplayer);
    // Null means no job: the box is already hidden and there is nothing to fill in.
    if (!job) return;
    box.Require<ui::Label>("val_cargoname").SetText(Company::GetCargoName(job->job_cargo));
    box.Require<ui::Label>("val_reward").SetText(Euros(job->reward));
    box.Require<ui::Label>("val_destcity").SetText(CityName(job->dest_city_id));
}

}  // namespace fw
