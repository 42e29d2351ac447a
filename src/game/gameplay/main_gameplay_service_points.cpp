// The places where the truck stops: each opens a panel, takes its price, and keeps the player for five seconds.
#include "engine/audio/audio_source.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/weather/weather_system.h"
#include "game/gameplay/career/police_verdict.h"
#include "game/gameplay/career/prices.h"
#include "game/gameplay/hud/fades.h"
#include "game/gameplay/hud/result_panels.h"
#include "game/gameplay/main_gameplay_state.h"
#include "game/gameplay/on_foot/third_person_player.h"
#include "game/profile/level.h"
#include "game/ui/fly_panel.h"
#include "game/vehicle/vehicle.h"
#include "game/world/point.h"
#include "game/world/police.h"

namespace fw {
namespace {

// Shared by all the waits that BeginWait starts, since they run on one timer.
constexpr double kWaitSeconds = 5;
constexpr double kSleepFade = 2.5;           // seconds
constexpr double kSleepingDayLength = 0.25;  // minutes

// The share of the tank that is full, from 0 to 1: 120 in a tank of 400 gives 0.3.
double FuelLevel(const Vehicle& truck) { return Clamp01(truck.current_fuel_left / truck.fuel_tank_capacity); }
// Multiplied in 64 bits, so heavy damage cannot overflow int before the price is narrowed.
int RepairCost(const Vehicle& truck) { return SaturatedInt(std::int64_t{truck.damage} * kRepairPricePerDamage); }

ui::Slider& FuelSlider(const HudPanels& panels) {
    return panels.Panel_Fuel_1->Owner().Require<ui::Slider>("slider_fuel_tank");
}

void Write(const FlyPanel& panel, std::string_view label, const std::string& text) {
    panel.Owner().Require<ui::Label>(label).SetText(text);
}

}  // namespace

// Takes the price, or else closes the point and tells the player that it is too much. The oil change's refusal
// leaves the keys to the player.
bool MainGameplay::Pay(int price, bool refusal_waits) {
    // Having exactly the price is enough. On a refusal no money is taken, and the caller must
    // return without giving the service.
    if (Level::GetMoney() < price) {
        HidePoints();
        panels.Panel_GetMoney->Show(true);
        if (refusal_waits) anypanel_open = true;
        return false;
    }
    Level::AddMoney(-price);
    return true;
}

// Starts a service's wait; EndDueWaits later calls finish. All waits share one timer, so a new one
// restarts those still running: begun at 10 s and at 13 s, both end after 18 s.
void MainGameplay::BeginWait(void (MainGameplay::*finish)(), FlyPanel* panel) {
    State& state = *state_;
    state.current_point_id = OpenPoint::kNone;
    state.last_update_timer = Now();
    // The same finish is not queued twice. Triggering a service again renews its wait, and its
    // ending runs once.
    std::erase_if(state.waits, [&](const ServiceWait& wait) { return wait.finish == finish; });
    // A wait without a panel, as for sleep, has no progress bar, so EndDueWaits checks the pointer
    // before using it.
    state.waits.push_back({finish, panel ? panel->Owner().GetInTree<ui::ProgressBar>() : nullptr});
    if (panel) panel->Show(true);
}

// Has to be called repeatedly while a wait runs, because it moves the bars as well as ending the
// waits.
void MainGameplay::EndDueWaits() {
    if (state_->waits.empty()) return;
    // After 2.5 seconds the progress is 0.5. The waits end once it has passed 1, and the bars are
    // clamped for that last step.
    const double progress = SecondsSince(state_->last_update_timer) / kWaitSeconds;
    for (const ServiceWait& wait : state_->waits)
        if (wait.progress) wait.progress->SetValue(Clamp01(progress));
    if (progress <= 1) return;
    // The list is emptied before the endings run, so an ending that begins a new wait adds it to a
    // fresh list and not to the one being walked.
    for (const ServiceWait& wait : std::exchange(state_->waits, {})) (this->*wait.finish)();
    show_fullad = true;
}

void MainGameplay::PointFuel() {
    state_->current_point_id = OpenPoint::kFuel;
    // Stored before SliderFuelRefill is called, which uses it as the lowest slider position and as
    // the start of the price.
    state_->fuel_slider_val = FuelLevel(*truck);
    FuelSlider(panels).SetValue(state_->fuel_slider_val);
    SliderFuelRefill();
    // Replaces the price that SliderFuelRefill has just written, so the panel opens with this text
    // until the slider moves.
    Write(*panels.Panel_Fuel_1, "val_refill_cost", "0000 €");
    Hold(*panels.Panel_Fuel_1);
}

// The slider cannot go below what is in the tank. At a level of 0.3, a drag to 0.1 springs back to
// 0.3, and the price is then worked out from 0.3 to 0.3.
void MainGameplay::SliderFuelRefill() {
    ui::Slider& slider = FuelSlider(panels);
    if (slider.Value() < state_->fuel_slider_val) slider.SetValue(state_->fuel_slider_val);
    Write(*panels.Panel_Fuel_1, "val_refill_cost", PriceText(RefillCost(state_->fuel_slider_val, slider.Value())));
}

// The slider sets the price alone: the tank is always filled.
void MainGameplay::Refill() {
    if (!Pay(RefillCost(state_->fuel_slider_val, FuelSlider(panels).Value()))) return;
    truck->current_fuel_left = truck->fuel_tank_capacity;
    // Kept in step with the fuel by hand, since the share is a separate field.
    truck->fuel_percent = 1;
    sounds.fuel_refill_audio->Play();
    panels.Panel_Fuel_1->Hide(true);
    BeginWait(&MainGameplay::EndRefuelling, panels.Panel_Fuel_Wait);
}

// Ends the wait that Refill began. The truck is handed back in neutral and with its engine off.
void MainGameplay::EndRefuelling() {
    sounds.fuel_refill_audio->Stop();
    panels.Panel_Fuel_Wait->Hide(true);
    ReturnToDriving();
    AutoGearSwitch(AutoGear::kNeutral);
    StartStopEngine(false);
}

void MainGameplay::PointService() {
    state_->current_point_id = OpenPoint::kService;
    FlyPanel& panel = *panels.Panel_Service_1;
    Write(panel, "val_repair_cost", PriceText(RepairCost(*truck)));
    // OilChange hides this part after a sale, so each new visit has to show it again.
    panel.Owner().Require("container_oil_change").SetActive(true);
    Hold(panel);
}

void MainGameplay::Repair() {
    // The price depends on the damage, so it has to be taken before the truck is repaired.
    if (!Pay(RepairCost(*truck))) return;
    truck->Repair();
    sounds.repair_audio->Play();
    panels.Panel_Service_1->Hide(true);
    BeginWait(&MainGameplay::EndRepair, panels.Panel_Service_Wait);
}

void MainGameplay::EndRepair() {
    sounds.repair_audio->Stop();
    panels.Panel_Service_Wait->Hide(true);
    ReturnToDriving();
}

// Has no wait and leaves the service panel open, so a repair can follow. Hiding the offer keeps
// the player from paying twice in one visit.
void MainGameplay::OilChange() {
    if (!Pay(kOilChangePrice, false)) return;
    truck->oil_percent = 1;
    sounds.coins_sound->Play();
    panels.Panel_Service_1->Owner().Require("container_oil_change").SetActive(false);
}

void MainGameplay::PointSleep() {
    state_->current_point_id = OpenPoint::kSleep;
    Hold(*panels.Panel_Sleep_1);
}

void MainGameplay::RestDriver() {
    state_->fatigue = {};
    hud.yawning->Owner().SetActive(false);
}

// Costs nothing. Day and night are cut to a quarter of a minute each, so the hours fly past behind
// the black screen until EndSleep.
void MainGameplay::Sleep() {
    RestDriver();
    weather_system->day_length = weather_system->night_length = kSleepingDayLength;
    panels.Panel_Sleep_1->Hide(true);
    hud.sleeping_label->SetActive(true);
    StartRoutine(FadeIn(hud.black_transition, kSleepFade));
    BeginWait(&MainGameplay::EndSleep, nullptr);
}

void MainGameplay::EndSleep() {
    // The normal lengths were put aside by WeatherTime at the start of the game. Without this the
    // days would go on racing.
    weather_system->day_length = state_->day_duration;
    weather_system->night_length = state_->night_duration;
    hud.sleeping_label->SetActive(false);
    StartRoutine(FadeOuter(hud.black_transition, kSleepFade));
    ReturnToDriving();
}

void MainGameplay::PointEat() {
    // Offered only when there is a driver.
    if (driver) Ask(*panels.Panel_Eat);
}

// The meal has no wait and so does not pass through EndDueWaits, which is why show_fullad is set
// here.
void MainGameplay::Eat() {
    if (!Pay(kMealPrice)) return;
    sounds.eat_food->Play();
    ReturnToDriving();
    show_fullad = true;
}

// The truck is slowed down for the weighing. EndWeighing then swaps the waiting panel for the
// result and does not itself return to driving.
void MainGameplay::PointWeight() {
    SetSlowedDown(true);
    BeginWait(&MainGameplay::EndWeighing, panels.Panel_Weight_Wait);
}

void MainGameplay::EndWeighing() {
    panels.Panel_Weight_Wait->Hide(true);
    panels.Panel_Weight_0->Show(true);
}

// Stops the engine and starts the check; the verdict falls in EndPoliceCheck.
void MainGameplay::PointPolice() {
    HideMainPanels(false);
    anypanel_open = true;
    sounds.police_chatter->Play();
    StartStopEngine(false);
    BeginWait(&MainGameplay::EndPoliceCheck, panels.Panel_Police);
}

void MainGameplay::EndPoliceCheck() {
    // Judged at the end of the wait, from the damage and fatigue of that moment. The fine does not
    // go through Pay, so a lack of money does not avert it.
    const PoliceVerdict verdict = JudgeAtCheckpoint(truck->damage, state_->fatigue.Percent());
    Level::AddMoney(-verdict.Fine());
    FillPoliceFinePanel(panels.Panel_PoliceFine->Owner(), verdict);
    panels.Panel_Police->Hide(true);
    panels.Panel_PoliceFine->Show(true);
    HideMainPanels(true);
    // By now the truck may have no current point, or one without police, so both are checked.
    if (truck->current_point && truck->current_point->police) truck->current_point->police->HideThings();
}

// The truck came in too fast to use the point. It is held, but the keys still work.
void MainGameplay::ShowSlowDownPanel() {
    HideMainPanels(false);
    panels.Panel_SlowDown->Show(true);
    SetSlowedDown(true);
}

}  // namespace fw
