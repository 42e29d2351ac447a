#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/gameplay/gameplay_sounds.h"
#include "game/gameplay/hud/hud_panels.h"
#include "game/gameplay/hud/hud_widgets.h"

namespace fw {

class AchievementsWrapper;
class CBRadio;
class CameraController;
class CinematicIntro;
class City;
class Company;
class CubeMap;
class Gameplay_GPGS;
class InputController;
class Job;
class Map;
class Minimap;
class PauseMenu;
class Popup;
class ThirdPersonPlayer;
class TouchSteeringWheel;
class TrafficArea;
class Trailer;
class Vehicle;
class VehicleController;
class WeatherSystem;

// The three positions of the automatic gearbox's lever.
enum class AutoGear { kReverse = -1, kNeutral = 0, kForward = 1 };

struct JobTerms {
    int cargo = 0;
    int dest_city = 0;
    int dest_company = 0;
    double distance = 0;  // km
    int reward = 0;       // euros
};

// The controller of one game, on the object "Main" of the scene "Gameplay". It has one source file per topic, named
// beside each group below. Times are game seconds.
class MainGameplay : public Component {
public:
    static constexpr Color color_green = Color::Hex(0x00ff00);
    static constexpr Color color_white = kWhite;
    static constexpr Color color_red = Color::Hex(0xff0000);

    // All false outside a game.
    static inline bool paused = false;
    static inline bool photomode = false;
    static inline bool global_go = false;      // a game runs
    static inline bool anypanel_open = false;  // a panel waits for the player, and the driving keys rest

    // The rest of the scene, bound at creation
    HudPanels panels;
    HudWidgets hud;
    GameplaySounds sounds;
    Handle<CameraController> main_camera;
    Handle<Minimap> minimap;
    Handle<Popup> popup;
    Handle<PauseMenu> pause_menu;
    Handle<InputController> inputController;
    Handle<TouchSteeringWheel> canvas_swheel;
    Handle<CinematicIntro> cinematic_intro;
    Handle<CBRadio> cb_radio;
    Handle<Gameplay_GPGS> multiplayer_gpgs;
    Handle<AchievementsWrapper> ach_wrapper;
    Handle<WeatherSystem> weather_system;
    Handle<Object> SpawnGarage;
    std::vector<Handle<City>> cities;      // by id
    std::shared_ptr<CubeMap> hdr_cubemap;  // what the trucks' glass and paint mirror on a device of class 1

    bool go = false;        // the trucks are built and the game runs
    Handle<Vehicle> truck;  // the driven one
    Handle<Vehicle> showroom_vehicle;
    Handle<ThirdPersonPlayer> driver;
    bool driver_mode = false;  // the driver is out of the cab
    Handle<Map> map;           // the current city; a restored game has none until the truck is in one
    std::vector<Handle<Object>> points_warehouse;
    std::vector<Handle<TrafficArea>> traffic_scripts;

    Handle<Job> current_job;
    Handle<Job> temp_job;            // the double-trailer offer that waits behind its video
    Handle<Object> spawned_trailer;  // or the double set

    std::string mapToBeChecked;  // the region being loaded
    bool doItOnce = false;       // a region switch is under way

    bool steer_left = false;  // the HUD's steering buttons are held
    bool steer_right = false;
    bool isSlowedDown = false;            // a panel holds the truck on its brakes
    double last_update_showslowdown = 0;  // roadside points mind the truck's speed from 5 s after this
    bool show_fullad = false;             // a full-screen ad is due

    MainGameplay();
    ~MainGameplay() override;

    // main_gameplay.cpp
    // Null outside a game. It searches by name, so call it at load.
    static MainGameplay* Find();
    // The driving inputs of the driven truck.
    VehicleController& Controls() const;
    // False while the keys and sticks work a panel, the pause menu or the walking driver.
    bool HearsDrivingKeys() const;
    int GetCurrCity() const;
    bool IsNight() const;
    bool IsRaining() const;
    // Opaque, from "RRGGBB".
    static Color HexToColor(std::string_view hex);

    // main_gameplay_start.cpp
    // The cover has begun to lift.
    bool HasStarted() const;

    // main_gameplay_hud.cpp
    // Closes every panel that waits for the player, and lets the truck go.
    void HidePoints();
    // The same, and brings the driving HUD back.
    void ReturnToDriving();
    // For all its name, true shows the driving HUD and false hides it.
    void HideMainPanels(bool on);
    void SetGUISteering();
    void DrivingModeSet();
    void SwitchUIMirrors(bool restore_from_settings);
    void ShowControls();
    void DriverInOut();
    void DriverFinishedExit();
    void DriverFinishedEnter();

    // main_gameplay_cab.cpp
    void TurnSignals(int dir);  // -1 left, 1 right
    void HeadlightsPhase();
    void AutoGearSwitch(AutoGear gear);
    // Selects first gear, except in real mode.
    void GetReadyToDriveOff();
    void ToggleReverse();
    // One gear up (1) or down (-1); an automatic goes to drive or reverse.
    void ShiftGear(int direction);
    void StartStopEngine(bool start);
    // Puts the brakes on or takes them off, as `isSlowedDown` says.
    void StopTruck();

    // main_gameplay_jobs.cpp
    void LoadCityThings(bool is_city);
    // The arrival prompt of a company of the current city.
    void PointWarehouse(int company_id);
    void ShowJobList();
    void TakeJob(Job& job);
    // Makes a job that no company offered the current one, and couples its trailer.
    void StartJobOnTheRoad(const JobTerms& terms, const Quat& trailer_rotation);
    // The same for a job that a room shares, in place of any other. Only the first pays what its lobby row promised.
    void StartRoomJob(int cargo, int dest_city, std::optional<int> promised_reward = std::nullopt);
    // The job's trailer has been coupled.
    void UpdateDashbaord();
    void RecalculateMinimap();
    void JobComplete(bool autopark);
    void AutoPark();
    void CancelJob();
    bool isDoubleTrailer() const;
    bool isMultipleAxes() const;

    // main_gameplay_service_points.cpp
    void PointFuel();
    void PointService();
    void PointSleep();
    void PointEat();
    void PointWeight();
    void PointPolice();
    void ShowSlowDownPanel();
    void SliderFuelRefill();
    void Refill();
    void Repair();
    void OilChange();
    void Sleep();
    void RestDriver();
    void Eat();

    // main_gameplay_road.cpp
    void Radar();
    void SemaforRosu();
    void PayToll();
    void CoinCollected();
    void FerryToLondon();
    void FerryToFrance();

    // main_gameplay_saving.cpp
    void SaveGame();
    void MainMenu();

    // main_gameplay_truck.cpp
    void ChangeVehicle();
    // In place of the one that is on show.
    void BuildShowroomTruck(int truck_id);

    // main_gameplay_pause.cpp
    void Pause(bool on);
    void PhotoMode(bool on);
    void TakeScreenshot();
    void SaveScreenshotToDisk();
    void CancelScreenshot();

private:
    // What only the controller's own source files see: main_gameplay_state.h.
    struct State;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    // main_gameplay.cpp
    void BindScene();

    // main_gameplay_hud.cpp
    void Ask(FlyPanel& panel);
    void Hold(FlyPanel& panel);
    void SetSlowedDown(bool slowed_down);

    // main_gameplay_start.cpp
    Routine Init();
    std::string LoadAdditiveMaps();
    void UpdatePositionForSync();
    void RefreshMap(int city_id);
    void StartNewGame();
    void StartSavedGame();
    void StartRoomGame();
    void BuildTrucks(int truck_id, const Pose& pose);
    void StartTraffic();
    void WeatherTime();
    void Init2();
    void DelayedStart();

    // main_gameplay_truck.cpp
    void BuildDrivenTruck(int truck_id, const Pose& pose);
    void SeatDriver();
    void FitMirrors();
    void Couple(Trailer& trailer);

    // main_gameplay_frame.cpp
    void FinishRegionSwitch();
    void ShowDueAd();
    void EngageFirstGear();
    void ReopenPointPanel();
    void WatchIgnition();
    void WatchStall();
    void WatchGearbox();
    void TickFatigue();
    void ShowCondition();
    void ShowWheelWhenDue();
    void CheckLevel();
    void ShowContextButtons();
    void ShowCabDoorButtons();

    // main_gameplay_jobs.cpp
    Trailer& SpawnTrailer(int cargo, const Pose& pose);
    const Company& Destination() const;
    void EndJob();
    void DoAchievements();

    // main_gameplay_service_points.cpp
    bool Pay(int price, bool refusal_waits = true);
    void BeginWait(void (MainGameplay::*finish)(), FlyPanel* panel);
    void EndDueWaits();
    void EndRefuelling();
    void EndRepair();
    void EndSleep();
    void EndWeighing();
    void EndPoliceCheck();

    // main_gameplay_road.cpp
    void BoardTheFerry();
    void LandFromTheFerry();

    // main_gameplay_saving.cpp
    void AddToTotals();
    void RestoreTruckCondition();
    Routine LoadMainMenu();

    // main_gameplay_pause.cpp
    void OpenPauseView();
    void ClosePauseView();
    Routine CaptureScreen();

    std::unique_ptr<State> state_;
};

}  // namespace fw
