// Keeps a single-player game in the profile, and leaves it for the main menu.
#include "engine/scene/scene.h"
#include "engine/store/store.h"
#include "engine/ui/widget.h"
#include "engine/weather/weather_system.h"
#include "game/gameplay/main_gameplay_state.h"
#include "game/multiplayer/gameplay_gpgs.h"
#include "game/profile/city.h"
#include "game/profile/job.h"
#include "game/profile/level.h"
#include "game/vehicle/trailer.h"
#include "game/vehicle/vehicle.h"

namespace fw {
namespace {

// In frames, since the game's clock may stand still.
constexpr int kLeavingFade = 20;

// Without a trailer only the flag is written. The position, rotation and damage of an earlier one
// stay stored, so a reader has to look at the flag first.
void SaveTrailer(const Trailer* trailer) {
    Level::SetTrailer(trailer != nullptr);
    if (!trailer) return;
    Level::SetTrailerPos(trailer->Owner().Position());
    Level::SetTrailerRot(trailer->Owner().EulerAngles());
    Level::SetTrailerDamage(trailer->damage);
}

// Keeps the terms from which StartJobOnTheRoad can rebuild the job. The offering company is not
// among them, so a restored job has none.
void SaveJob(const Job& job) {
    Level::SetJobCargo(job.job_cargo);
    Level::SetJobDestCity(job.dest_city_id);
    Level::SetJobDestCompany(job.dest_company_id);
    Level::SetJobReward(job.reward);
    Level::SetJobDistance(job.distance);
}

// The place is stored once for the game, but fuel, oil and damage are stored under the truck's id,
// so each truck keeps its own condition.
void SaveTruck(const Vehicle& truck) {
    Level::SetVehiclePos(truck.Owner().Position());
    Level::SetVehicleRot(truck.Owner().EulerAngles());
    Level::SetFuel(truck.veh_id, truck.current_fuel_left);
    Level::SetOil(truck.veh_id, truck.oil_percent);
    Level::SetVehicleDamage(truck.veh_id, truck.damage);
}

}  // namespace

// Games in a room are not written. The good copy is made last, so that it holds the whole save and
// not a half-written one.
void MainGameplay::SaveGame() {
    if (Level::multiplayer) return;
    SaveTruck(*truck);
    // A cloud copy loaded during this game has stored the region of its own place.
    for (const std::string_view region : RegionTable::kRegions)
        if (The<Scenes>().IsLoaded(region)) Level::SetMapName(region);
    // Written after the loop above, so this name wins over that of a loaded region.
    if (doItOnce) Level::SetMapName(mapToBeChecked);
    SaveTrailer(truck->trailer);
    if (current_job) SaveJob(*current_job);
    AddToTotals();
    Level::SetFatigue(state_->fatigue.seconds);
    Level::SetGameTime(weather_system->hour);
    Level::SetSavedOnce(true);
    The<Store>().KeepGoodCopy();
}

// The distance and the time since the last save.
void MainGameplay::AddToTotals() {
    // The exchange moves the mark as it reads it. Saved at 120 km and now at 135.5 km, 15.5 km are
    // added; a second save on the spot adds 0.
    const double km = truck->distance_in_game_km - std::exchange(state_->saved_km, truck->distance_in_game_km);
    Level::SetTotalDistance(Level::GetTotalDistance() + km);
    Level::SetTruckDistance(truck->veh_id, Level::GetTruckDistance(truck->veh_id) + km);

    const int seconds = static_cast<int>(RealTime() - state_->start_game_time);
    // The start moves by whole seconds, so the fraction is not lost. After 90.7 seconds, 90 are
    // stored and 0.7 is counted in the next save.
    state_->start_game_time += seconds;
    Level::SetTotalTime(SaturatedInt(std::int64_t{Level::GetTotalTime()} + seconds));
}

// The counterpart of SaveTruck for the condition. Stored values are brought into range, because
// they may not fit this truck or may be damaged.
void MainGameplay::RestoreTruckCondition() {
    const int id = truck->veh_id;
    const double fuel = Level::GetFuel(id);
    // A truck whose fuel was never stored keeps the amount it was built with. Otherwise 700 stored
    // for a tank of 500 becomes 500.
    if (fuel != Level::kFuelNeverStored) truck->current_fuel_left = Clamp(fuel, 0, truck->fuel_tank_capacity);
    // Derived after the clamp, so the share agrees with the fuel that is really in the tank.
    truck->fuel_percent = truck->current_fuel_left / truck->fuel_tank_capacity;
    truck->oil_percent = Clamp01(Level::GetOil(id));
    truck->damage = std::max(Level::GetVehicleDamage(id), 0);
}

// The save comes before the fade, while the truck and the world are still there to be read.
void MainGameplay::MainMenu() {
    if (Level::multiplayer) multiplayer_gpgs->Disconnect();
    SaveGame();
    StartRoutine(LoadMainMenu());
}

// Darkens the screen step by step and then changes the scene.
Routine MainGameplay::LoadMainMenu() {
    hud.transition->Owner().SetActive(true);
    hud.transition->solid = true;
    for (int frame = 0; frame < kLeavingFade; ++frame) {
        // The cast avoids a whole-number division, which would give 0 throughout. Frame 10 of 20
        // gives 0.5 and the last one 0.95, so full cover is set after the loop.
        hud.transition->alpha = static_cast<double>(frame) / kLeavingFade;
        co_await NextFrame();
    }
    hud.transition->alpha = 1;
    // Cleared before the load, so that the next scene finds it already false.
    Level::loadGame = false;
    The<Scenes>().Load("LoadGameplay");
}

}  // namespace fw
