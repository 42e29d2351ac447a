/*
 * Checks the debug console and panel in a running game. The tools exist only when test mode was
 * set before the game started, so StartInTestMode does the two in that order. Execute then hands a
 * line straight to the console, while one test also types a command through the keyboard.
 */
#include "game/debug/console_commands.h"
#include "game/debug/debug_panel_ui.h"
#include "game/debug/gameplay_data.h"
#include "game/gameplay/game_fixture.h"

namespace fw {
namespace {

class DebugTools : public GameTest {
protected:
    void StartInTestMode() {
        The<GameplayData>().testMode = true;
        Start();
    }
    static Object& Tools() { return RequireObject("DebugTools"); }
    static std::string Execute(std::string_view line) {
        return Tools().Require<ConsoleCommands>().console.Execute(line);
    }
};

TEST_F(DebugTools, AreNoPartOfAnOrdinaryGame) {
    Start();
    EXPECT_FALSE(FindObject("DebugTools"));
}

TEST_F(DebugTools, SetCityTakesOnlyCitiesAndTheConsoleGivesTheKeysBack) {
    StartInTestMode();
    Press("F12");
    Wait(0.2);
    The<Input>().Post(input_event::Text{"setcity  12"});
    Wait(0.1);
    Press("Return");
    // A missing, too large, negative or non-numeric city gets the usage line, and the map stays at
    // the 12 typed above with two spaces.
    for (const char* line : {"setcity", "setcity 21", "setcity -1", "setcity London"})
        EXPECT_EQ(Execute(line), "Usage: setcity 0..20");
    EXPECT_EQ(Level::GetMap(), "12");
    EXPECT_EQ(Level::GetMapName(), "Harta_02");
    // The panel's answer is the region.
    EXPECT_EQ(DebugPanelUI::SetCity("20"), "Harta_01");
    EXPECT_EQ(Level::GetMap(), "20");
    EXPECT_EQ(DebugPanelUI::GetShortMapName(21), "Missing");

    Tools().Require<DebugPanelUI>().TogglePanel();
    Wait(0.1);
    EXPECT_TRUE(IsFreeToDrive());
}

TEST_F(DebugTools, FerryToLondonLandsTheRigAndItsWarehousesCanBeReached) {
    StoreJob(0);
    StartInTestMode();
    const Object& truck = main->truck->Owner();
    EXPECT_EQ(Execute("ferrylondon"), "Going to London Ferry");
    Wait(2.5);
    // Checked midway too: a truck let go with no ground under it would have fallen below this by
    // now.
    EXPECT_GT(truck.Position().y, -1);
    Wait(3);
    EXPECT_LT(glm::distance(truck.Position(), RequireObject("ferrypoint_london").Position()), 3);
    EXPECT_FALSE(The<Scenes>().IsLoaded("Harta_03"));
    EXPECT_EQ(Level::GetMapName(), "Harta_02");
    Key("W", true);
    Wait(2);
    EXPECT_GT(main->Controls().vehicleSpeed_Km, 2);

    Tools().Require<DebugPanelUI>().MoveTruckToWarehouse(1);
    // Compared on the map, since the truck's height need not match that of the warehouse point.
    EXPECT_EQ(OnMap(truck.Position()), OnMap(main->points_warehouse[1]->Position()));
}

}  // namespace
}  // namespace fw
