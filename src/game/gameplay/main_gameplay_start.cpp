// The start of a game: the region is asked for at creation, the trucks are built once it is there, and half a second
// later the engine starts and the cover lifts.
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/ui/picture.h"
#include "engine/weather/weather_system.h"
#include "game/cameras/camera_controller.h"
#include "game/cameras/minimap.h"
#include "game/gameplay/career/stored_game.h"
#include "game/gameplay/cinematic_intro.h"
#include "game/gameplay/climate.h"
#include "game/gameplay/device_range.h"
#include "game/gameplay/main_gameplay_state.h"
#include "game/multiplayer/gameplay_gpgs.h"
#include "game/multiplayer/start_places.h"
#include "game/profile/city.h"
#include "game/profile/level.h"
#include "game/ui/fly_panel.h"
#include "game/ui/pause/pause_menu.h"
#include "game/vehicle/vehicle.h"
#include "game/world/map.h"
#include "game/world/regions.h"
#include "game/world/road_graph.h"
#include "game/world/traffic/traffic_area.h"

namespace fw {
namespace {

constexpr double kStartLift = 1.5;  // metres; a truck is let fall onto its springs
constexpr CityId kCityOfOldSaves = 3;

// Finds a city's marker by its name under one shared object. Both must be in the scene already.
Map& MarkerOf(CityId city) { return RequireObject("Cities_Companies").Require<Map>(CityName(city)); }

// The city's spawn pose, raised by the given height and with its rotation unchanged.
Pose StartOf(CityId city, double lift) {
    const Pose& spawn = MarkerOf(city).init_spawn->WorldPose();
    return {spawn.position + kUp * lift, spawn.rotation};
}

// A saved game whose place is lost goes on from the start point of its city.
void MoveSavedGameTo(CityId city) {
    // Region and place are stored together. If one changed alone, the truck could be put where no
    // ground is loaded.
    Level::SetMapName(RegionTable::Of(city));
    StorePlace(StartOf(city, kStartLift));
}

// A room uses the region of its start city and leaves the profile alone. A game never saved takes
// the region of the stored city, and a saved game with an unknown region name is moved to its
// city's start.
std::string FirstRegion() {
    if (Level::multiplayer) return std::string(RegionTable::Of(Level::from_city));
    if (!Level::GetSavedOnce()) Level::SetMapName(RegionTable::Of(StoredCityId()));
    if (!RegionTable::IsRegion(Level::GetMapName())) MoveSavedGameTo(StoredCityId());
    return Level::GetMapName();
}

}  // namespace

// Runs over many frames, because the trucks cannot be built before their region is there.
Routine MainGameplay::Init() {
    // Silent while loading; DelayedStart restores the stored volume.
    The<Audio>().volume = 0;
    // Must come before the region is chosen, since it may change the stored one.
    if (!Level::multiplayer) UpdatePositionForSync();

    const std::string region = LoadAdditiveMaps();
    do co_await NextFrame();
    while (!The<Scenes>().IsLoaded(region));

    const bool is_saved_game = !Level::multiplayer && Level::GetSavedOnce();
    // Whether the place is on land can be told only once its region is loaded. A lost place may
    // lead to a second region, which then needs its own wait.
    if (is_saved_game && !IsStoredPlaceOnLand()) {
        MoveSavedGameTo(StoredCityId());
        if (Level::GetMapName() != region) UnloadRegion(region);
        LoadRegion(Level::GetMapName());
        while (!The<Scenes>().IsLoaded(Level::GetMapName())) co_await NextFrame();
    }

    if (Level::multiplayer) {
        StartRoomGame();
    } else {
        is_saved_game ? StartSavedGame() : StartNewGame();
    }
    // Comes after the trucks are built, because the climate is taken from the truck's position.
    WeatherTime();
    StartTraffic();
    Init2();
}

// Asks for the region of the start, with the detail the device can take, and names it.
std::string MainGameplay::LoadAdditiveMaps() {
    std::string region = FirstRegion();
    LoadRegion(region);
    return region;
}

// Saves from before the world had regions start again in Berlin, once.
void MainGameplay::UpdatePositionForSync() {
    // Only a saved game that has not passed here is moved. The mark below is set in either case,
    // so a new game will not be moved later.
    if (Level::GetSavedOnce() && !Level::GetUpdateSync()) {
        Level::SetMap(std::to_string(kCityOfOldSaves));
        Level::SetTrailer(false);
        MoveSavedGameTo(kCityOfOldSaves);
        RefreshMap(kCityOfOldSaves);
    }
    Level::SetUpdateSync(true);
}

// Makes the city's marker the current map and rebuilds its warehouse points, or just clears them
// if the marker is not a city.
void MainGameplay::RefreshMap(int city_id) {
    map = MarkerOf(city_id);
    LoadCityThings(map->isCity);
}

void MainGameplay::StartNewGame() {
    RefreshMap(StoredCityId());
    // A new truck drops from twice the usual lift, 3 metres.
    BuildTrucks(StoredTruckId(), StartOf(GetCurrCity(), 2 * kStartLift));
}

// The truck has to be built first: its condition is restored onto it, and the trailer is coupled
// at its attach point.
void MainGameplay::StartSavedGame() {
    BuildTrucks(StoredTruckId(), {Level::GetVehiclePos(), Euler(Level::GetVehicleRot())});
    RestoreTruckCondition();
    state_->fatigue.seconds = std::clamp(Level::GetFatigue(), 0, Fatigue::kRested);

    const std::optional<JobTerms> job = StoredJob(cities);
    if (job) StartJobOnTheRoad(*job, Euler(Level::GetTrailerRot()));
    // Written back so that the flag agrees with whether a job could really be restored.
    Level::SetTrailer(job.has_value());
}

void MainGameplay::StartRoomGame() {
    RefreshMap(Level::from_city);
    // Gives each player a place by actor number: the creator gets 0, the next one 1, and numbers
    // beyond the largest room start again at 0. A number below the creator's is treated as 0.
    const int place = std::max(The<RoomClient>().OwnActor() - rooms::kCreatorActor, 0) % rooms::kLargestRoom;
    // The place is worked out with no lift, and the height for the fall is added afterwards.
    const Pose start = StartPlace(The<Roads>().Graph(), StartOf(Level::from_city, 0), place);
    BuildTrucks(StoredTruckId(), {start.position + kUp * kStartLift, start.rotation});
    StartRoomJob(Level::cargo_id, Level::dest_city, Level::reward);
    multiplayer_gpgs->SetupPlayers();
}

// Builds the truck on the road and its showroom twin from the same id. The job display is cleared
// here, so a job has to be started after this call.
void MainGameplay::BuildTrucks(int truck_id, const Pose& pose) {
    DeviceRange(*main_camera->cam, main_camera->Owner().Require<Camera>("sky_camera"), *weather_system);
    BuildDrivenTruck(truck_id, pose);
    BuildShowroomTruck(truck_id);
    pause_menu->ShowJobInfo(nullptr);
}

void MainGameplay::StartTraffic() {
    // A room has no traffic, so its pool is removed and no area is started.
    if (Level::multiplayer) return Destroy(FindObject("trafficPool"));
    traffic_scripts.clear();
    for (TrafficArea* area : FindAll<TrafficArea>()) {
        traffic_scripts.emplace_back(area);
        // The main area is listed but not started here.
        if (!area->main) area->Go(*this, main_camera->Owner());
    }
}

// Puts aside the normal lengths of day and night, which EndSleep needs, so it must run before the
// player can sleep.
void MainGameplay::WeatherTime() {
    state_->day_duration = weather_system->day_length;
    state_->night_duration = weather_system->night_length;
    // Brings a stored hour into one day, so 25.5 becomes 1.5. A value that is not finite gives
    // noon.
    weather_system->hour = std::isfinite(Level::GetGameTime()) ? Repeat(Level::GetGameTime(), 24) : 12;
    weather_system->sky_exposure = *SkyExposureAt(0);
    ApplyClimate(*weather_system, truck->Owner().Position().z);
    weather_system->Settle();
}

void MainGameplay::Init2() {
    State& state = *state_;

    state.controls.minimap_picture->texture = minimap->Owner().Require<Camera>("minimap_camera").target;
    hud.road_view->Require("rainDrops").SetActive(Level::GetDeviceRange() > 1);
    The<Clock>().time_scale = 1;
    // Play time counts from here, so AddToTotals leaves out the loading.
    state.start_game_time = RealTime();
    state.initial_last_update = state.last_update_swheel = Now();
    state.last_update_fatigue = state.last_update_levelup = Now();
    // Set last, when the timers and the clock are ready.
    go = global_go = true;
}

bool MainGameplay::HasStarted() const { return state_->doneOnce; }

// Lifts the cover. From here on Pause works, because doneOnce is set.
void MainGameplay::DelayedStart() {
    state_->doneOnce = true;
    The<Audio>().paused = false;
    The<Audio>().volume = Level::GetVolume();
    StartStopEngine(true);
    state_->fade_to_transparent = true;
    pause_menu->ApplySavedVehicleTuning();
    SetGUISteering();

    if (Level::multiplayer) {
        panels.Panel_Multiplayer->Hide(false);
    } else if (!Level::GetSavedOnce()) {
        // A career never saved starts its tutorial from the beginning, with the intro placed at
        // the truck.
        Level::SetTutorial(0);
        cinematic_intro->Owner().SetPose(truck->Owner().WorldPose());
        cinematic_intro->Initiate();
    }
}

}  // namespace fw
