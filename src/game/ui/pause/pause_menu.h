#pragma once

#include <memory>
#include <vector>

#include "engine/scene/object.h"

namespace fw {

class CloudSave;
class Garage;
class GarageCamera;
class HiredDrivers;
class Job;
class MainGameplay;
class MapPanel;
class PauseFlyPanel;
class PauseStats;
class RescueTruck;
class Rewards;
class TuningShop;

enum class PausePanelId {
    kMain = 0,
    kMap = 1,
    kChangeTruck = 2,
    kProgress = 5,
    kNotEnoughMoney = 6,
    kRescue = 7,
    kCancelJob = 9,
    kUpgradeVisual = 10,
    kUpgradePaint = 11,
    kUpgradePerformance = 12,
    kViewVehicle = 13,
    kGifts = 14,
    kInvite = 15,
    kDailyReward = 16,
    kManagement = 17,
    kTruckDealer = 18,
};

// The screen of a paused game. It leads from panel to panel of data/panels/pause, and owns the departments behind
// them, which lie beside it. All of it runs on real time.
class PauseMenu : public Component {
public:
    Handle<MainGameplay> main;
    Handle<CloudSave> cloud_save;
    PausePanelId currentPanel = PausePanelId::kMain;

    std::unique_ptr<Garage> garage;
    std::unique_ptr<TuningShop> shop;
    std::unique_ptr<HiredDrivers> drivers;
    std::unique_ptr<Rewards> rewards;

    PauseMenu();
    ~PauseMenu() override;

    // Every panel but the dealer's has the selected truck on show.
    void SetPanel(PausePanelId id);
    // From the main panel it goes back to the road.
    void Back();
    void ViewTruck(bool on);
    // At once: the garage's, the shop's, the drivers', the rescue's, the map's and the job's panels.
    void HidePanels();
    // Tows the rig to the nearest service station and resumes the game.
    void Rescue();

    void UpdateStats();
    // Below the statistics: what this player has unlocked, and each truck's distance.
    void ShowAchievements() const;
    void ShowScores() const;
    void RefreshDrivers();
    void ApplySavedVehicleTuning();
    void SelectTruckTest();
    // In multiplayer: the garage, the view of the truck, the hired drivers and the photo mode.
    void HideSinglePlayerButtons();
    // Fills and shows the box of the coupled job and, in single player, its cancel button. Null hides both.
    void ShowJobInfo(const Job* job);

private:
    struct Panel {
        PausePanelId id;
        Handle<PauseFlyPanel> sheet;
    };

    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;

    Handle<Object> root_;  // of all the panels
    std::vector<Panel> panels_;
    PausePanelId last_panel_ = PausePanelId::kMain;
    Handle<GarageCamera> garage_cam_;
    std::unique_ptr<PauseStats> stats_;
    std::unique_ptr<MapPanel> map_;
    std::unique_ptr<RescueTruck> rescue_;
};

}  // namespace fw
