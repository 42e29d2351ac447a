#pragma once

#include <gtest/gtest.h>

#include "app/app.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "game/gameplay/main_gameplay.h"
#include "game/profile/company.h"
#include "game/profile/level.h"
#include "game/ui/fly_panel.h"
#include "game/vehicle/physics/vehicle_controller.h"
#include "game/vehicle/vehicle.h"
#include "support/wall_clock.h"

namespace fw {

// The real game without a screen, on a profile in memory.
class GameTest : public testing::Test {
protected:
    static constexpr int kStartingMoney = 10000;

    // A career that is past its tutorial. Its place is unknown, so it goes on from the start point of city 0.
    GameTest() {
        Level::SetMoney(kStartingMoney);
        Level::SetSavedOnce(true);
        Level::SetUpdateSync(true);
        Level::SetSetDrivingPopup(true);
        Level::SetTutorial(3);
        Level::SetFatigue(3000);
    }

    void BeginLoading() { app_.StartGame(); }
    // Starts the game, or starts it again from the profile, and waits until the truck stands with its engine running.
    void Start() {
        BeginLoading();
        Wait(3);
        main = MainGameplay::Find();
        ASSERT_TRUE(main && main->go);
    }
    static void StoreJob(int cargo, int reward = 5000, double distance = 800) {
        Level::SetTrailer(true);
        Level::SetJobCargo(cargo);
        Level::SetJobDestCity(0);
        Level::SetJobReward(reward);
        Level::SetJobDistance(distance);
    }

    void Wait(double seconds) { app_.engine.RunFor(seconds); }
    bool Await(const std::function<bool()>& done) { return RunUntil(app_.engine, done); }
    // Long enough for a panel to slide in.
    void WaitForPanel() { Wait(1.5); }
    void Key(const std::string& name, bool down) {
        The<Input>().Post(input_event::Key{name, down});
        Wait(0.05);
    }
    void Press(const std::string& name) {
        Key(name, true);
        Key(name, false);
    }

    static bool IsShown(std::string_view widget) { return RequireObject(widget).Require<ui::Widget>().IsShown(); }
    static std::string TextOf(std::string_view label) { return RequireObject(label).Require<ui::Label>().Text(); }
    static int Spent() { return kStartingMoney - Level::GetMoney(); }
    // The HUD is back, the keys are heard and the brakes are off.
    bool IsFreeToDrive() {
        Key("W", true);
        const bool drives = main->Controls().gas == 1 && main->Controls().brakeValue == 0 &&
                            main->Controls().handbrakeValue == 0 && IsShown("btn_gas");
        Key("W", false);
        return drives;
    }

    Handle<MainGameplay> main;

private:
    App app_;
};

}  // namespace fw
