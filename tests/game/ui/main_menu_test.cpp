/*
 * Drives the main menu through the whole app, with the scene loaded anew by Visit and real key
 * events sent by Press. The tests prepare the profile through Level or the store, open the menu,
 * and then read the current panel, scene objects or stored values. They cover new careers and
 * restarts, panel order, the rating and promotion panels, the truck chooser, settings, and
 * movement by arrow keys. Changes take effect as frames run, so most checks come after a frame or
 * a short stretch of time.
 */
#include "game/ui/main_menu/main_menu.h"
#include "game/services/service_settings.h"

#include <gmock/gmock.h>

#include "app/app.h"
#include "engine/input/input.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/store/store.h"
#include "engine/ui/interface.h"
#include "engine/ui/localization.h"
#include "engine/ui/ui.h"
#include "game/profile/level.h"
#include "game/profile/profile_resets.h"
#include "game/resolution.h"
#include "game/services/future_ad.h"
#include "game/services/service_settings.h"
#include "game/ui/custom_panel.h"
#include "game/ui/main_menu/menu_showroom.h"
#include "game/ui/main_menu/options.h"
#include "game/vehicle/vehicle.h"
#include "support/arrow_walk.h"

namespace fw {
namespace {

using enum PanelName;
using testing::ElementsAre;

struct MainMenuTest : testing::Test {
    // Comes before the store reference, which needs the app's engine to exist.
    App app;
    Store& store = The<Store>();

    // Looks the script up in the current scene. Call it after Visit, and again after the next one,
    // rather than keeping the reference across a load.
    template <typename T>
    T& Script() {
        return *RequireObject("Scripts").GetInTree<T>();
    }
    MainMenu& Visit() {
        The<Scenes>().Load("MainMenu");
        app.engine.RunFor(0.1);
        return Script<MainMenu>();
    }
    void Press(const char* key) {
        // Press and release get a frame each, so the menu sees them as separate events.
        for (const bool down : {true, false}) {
            The<Input>().Post(input_event::Key{key, down});
            app.engine.RunFrame();
        }
    }
    // Reads the panels' own flags, not the menu's current panel, so it also finds one that was
    // left showing.
    std::vector<PanelName> ShownPanels() {
        std::vector<PanelName> shown;
        for (const CustomPanel* panel : FindAll<CustomPanel>())
            if (panel->is_active) shown.push_back(panel->panel_name);
        return shown;
    }
};

TEST_F(MainMenuTest, ANewCareerKeepsTrucksAndGraphicsAndARestartDoesNot) {
    for (const bool restart : {false, true}) {
        // Everything is set again in each pass, because the reset before it has cleared part of
        // it.
        Level::SetPurchasedVehicle(5, true);
        Level::SetAntialiasing(true);
        Level::SetDrivingMode(2);
        Level::SetLevel(9);
        Level::SetVehiclePaint(5, 3);
        Level::SetVolume(0.25);
        store.SetString("lang", "German");
        SetLanguage("German");
        restart ? RestartGame() : ResetStuffForFirstTime();

        EXPECT_EQ(Level::GetPurchasedVehicle(5), !restart);
        EXPECT_EQ(Level::GetAntialiasing(), !restart);
        EXPECT_EQ(Level::GetGameTime(), restart ? 8 : 14);
        // The driving mode survives both kinds of reset. Level, money and paint go back to their
        // starting values in both.
        EXPECT_THAT(
            (std::array{Level::GetDrivingMode(), Level::GetLevel(), Level::GetMoney(), Level::GetVehiclePaint(5)}),
            ElementsAre(2, 1, 10000, 0));
        // The next launch goes by the system's language again, and at full volume.
        EXPECT_EQ(Level::GetVolume(), 1);
        EXPECT_FALSE(store.Find("lang") || store.Find("Language"));
        EXPECT_TRUE(Level::GetPurchasedVehicle(0));
        // Truck 30 gets its default colour written, while 33 gets no colour key at all.
        EXPECT_EQ(Level::GetVehicleColor(30), Color(0.043, 0.212, 0.612));
        EXPECT_FALSE(store.Find("vehiclecolor_r33"));
    }
}

TEST_F(MainMenuTest, AFirstRoomGameWithoutACareerStartsOneInTruckZero) {
    MainMenu& menu = Visit();
    Level::SetPurchasedVehicle(5, true);
    // Truck 5 is owned and chosen for rooms, yet the new career puts the player in truck 0. The
    // name and the owned truck stay.
    Level::SetMultiplayerVehicle(5);
    Level::SetMPUsername("Ana");
    Level::multiplayer = 1;
    menu.StartGame();
    EXPECT_EQ(Level::GetMultiplayerVehicle(), 0);
    EXPECT_EQ(Level::GetMPUsername(), "Ana");
    EXPECT_TRUE(Level::GetPurchasedVehicle(5));
    EXPECT_EQ(Level::GetMoney(), 10000);
    EXPECT_EQ(Level::loadGame, 1);
}

TEST_F(MainMenuTest, AColourBoughtInTheFirstGameSurvivesTheReturnToTheMenu) {
    Visit();
    EXPECT_EQ(Level::GetVehicleColor(0), Color(0.949, 0.137, 0.082));
    ResetStuffForFirstTime();
    // The first visit has stored the default red. Blue must outlast the second visit, so the menu
    // may not write its defaults over a colour that exists.
    Level::SetVehicleColor(0, {0, 0, 1});
    Visit();
    EXPECT_EQ(Level::GetVehicleColor(0), Color(0, 0, 1));
}

TEST_F(MainMenuTest, EveryFourthVisitAsksForARatingUntilOneIsGiven) {
    Level::SetPlayTimes(3);
    EXPECT_EQ(Visit().CurrentPanel(), Panel_Main) << "there is no store to rate it in";
    The<ServiceSettings>().Set("links.store", "https://example.com/");
    // The visit counts itself: with 3 before it, it is the fourth and asks, and with 7 it is the
    // eighth. With 2 it is the third and doesn't.
    const struct {
        int before;
        bool rated;
        PanelName panel;
    } cases[] = {{2, false, Panel_Main}, {3, false, Panel_Rate}, {7, false, Panel_Rate}, {7, true, Panel_Main}};
    for (const auto& c : cases) {
        Level::SetPlayTimes(c.before);
        Level::SetGameRated(c.rated);
        EXPECT_EQ(Visit().CurrentPanel(), c.panel) << c.before;
    }
}

TEST_F(MainMenuTest, EscapeLeadsBackAndLeavesOnePanelUpHoweverFastItComes) {
    Level::SetDeviceRange(2);
    MainMenu& menu = Visit();
    Level::multiplayer = true;
    menu.SetPanel(Panel_Multiplayer_Lobby);
    // The presses follow each other within two frames, faster than panels change. The current
    // panel has to move on at once, and Escape on the main panel stays there.
    for (const PanelName next : {Panel_Multiplayer, Panel_Multiplayer_Vehicle, Panel_Main, Panel_Main}) {
        Press("Escape");
        EXPECT_EQ(menu.CurrentPanel(), next);
    }
    // Gives the panel changes time to finish. A panel that an interrupted change had left up would
    // then appear in the list.
    app.engine.RunFor(3);
    EXPECT_THAT(ShownPanels(), ElementsAre(Panel_Main));
    EXPECT_FALSE(Level::multiplayer || RequireObject("btn_back").IsActive());
}

TEST_F(MainMenuTest, APromotionWaitsForItsPictureAndShowsUntilItsCountPassesFour) {
    // 4 is the last count at which the promotion is still shown, and 5 the first at which it
    // isn't.
    for (const int count : {4, 5}) {
        store.SetInt("campaign", count);
        MainMenu& menu = Visit();
        // The campaign is known here but has no picture yet, so the main panel stays.
        Script<FutureAd>().variabila = "campaign";
        app.engine.RunFrame();
        EXPECT_EQ(menu.CurrentPanel(), Panel_Main);
        Script<FutureAd>().textura = std::make_shared<Texture>(Image(2, 2));
        Level::multiplayer = true;
        app.engine.RunFrame();
        EXPECT_EQ(menu.CurrentPanel(), Panel_Main) << "it waits while the player is in the lobby";
        Level::multiplayer = false;
        app.engine.RunFrame();
        EXPECT_EQ(menu.CurrentPanel(), count == 4 ? Panel_FutureAd : Panel_Main);
        Press("Escape");
        // A shown promotion has moved its count from 4 to 6 by the time it is closed. One that
        // isn't shown leaves it at 5.
        EXPECT_EQ(store.GetInt("campaign"), count == 4 ? 6 : 5);
    }
}

TEST_F(MainMenuTest, TheChooserGoesRoundTheOwnedTrucks) {
    for (const int truck : {0, 5, 12}) Level::SetPurchasedVehicle(truck, true);
    Visit();
    Script<MenuShowroom>().SpawnFirstTruck();
    // Going back from truck 0 wraps round to 12, the last one owned, and going forward from there
    // returns to 0. Trucks in between that aren't owned are skipped.
    for (const auto& [next, truck] : {std::pair{false, 12}, {true, 0}, {true, 5}}) {
        Script<MenuShowroom>().ChangeTruck(next);
        app.engine.RunFrame();
        const auto shown = RequireObject("multiplayer_truck_choose_spawn").AllInTree<Vehicle>();
        // Exactly one vehicle may stand at the spawn point, so the previous truck must be gone
        // after the frame.
        EXPECT_THAT(shown, ElementsAre(testing::Field(&Vehicle::veh_id, truck)));
        EXPECT_EQ(Level::GetMultiplayerVehicle(), truck);
    }
}

// The paints from 1 on are liveries here, so the chooser cannot take those below 14 for colours.
TEST_F(MainMenuTest, TheChooserShowsTheLiveryThatTheTruckWears) {
    Level::SetVehicleColor(0, {1, 0, 0});
    for (const int paint : {0, 5}) {
        Level::SetVehiclePaint(0, paint);
        Visit();
        Script<MenuShowroom>().SpawnFirstTruck();
        app.engine.RunFrame();
        const Vehicle& shown = *RequireObject("multiplayer_truck_choose_spawn").GetInTree<Vehicle>();
        const Material& coat = *shown.Owner().Require<MeshRenderer>("cabin").SharedMaterial();
        // Paint 0 shows the stored red. A livery needs a white material, since red would tint its
        // picture.
        EXPECT_EQ(coat.color, paint == 0 ? Color(1, 0, 0) : kWhite) << paint;
    }
}

TEST_F(MainMenuTest, SettingsOutOfRangeStayAndTheResolutionNeedsNoStoredSize) {
    // Setting 0 takes 0.7 of each side: 1920 becomes 1344 and 1080 becomes 756. Setting 2 keeps a
    // wide screen whole, but takes 0.9 of an upright one, which gives 972 by 1728.
    EXPECT_EQ(ResolutionFor(0, {1920, 1080}), Vec2i(1344, 756));
    EXPECT_EQ(ResolutionFor(2, {1920, 1080}), Vec2i(1920, 1080));
    EXPECT_EQ(ResolutionFor(2, {1080, 1920}), Vec2i(972, 1728));

    // -7 lies outside the range of these settings. Neither opening the panel nor pressing the
    // controls may replace it, and the volume of 3 has to stay as well.
    for (const char* key : {"drivingmode", "devicerange", "shadowshigh"}) store.SetInt(key, -7);
    store.SetFloat("gamevolume", 3);
    Visit().SetPanel(Panel_Settings);
    app.engine.RunFrame();
    Options& options = Script<Options>();
    options.ChangeSteering(true);
    options.ChangeGraphics(true);
    options.Toggle(Options::kShadows);
    for (const char* key : {"drivingmode", "devicerange", "shadowshigh"}) EXPECT_EQ(store.GetInt(key), -7) << key;
    EXPECT_EQ(Level::GetVolume(), 3);

    options.ChangeResolution(true);
    EXPECT_DOUBLE_EQ(The<RenderSettings>().render_scale, 0.7);
}

TEST_F(MainMenuTest, OnlyLinksThatAreSetHaveButtonsAndArrowKeysReachEveryControl) {
    The<ServiceSettings>().Set("links.privacy", "https://example.org");
    // This is an address but not a web link, so it must not get a button. One more control on the
    // About panel would show that it did.
    The<ServiceSettings>().Set("links.website", "javascript:alert(1)");
    MainMenu& menu = Visit();
    // Waits for the panel to settle, presses Down to get a focus to start from, and walks on with
    // the arrows. A focusable widget that the walk misses is reported with its path. Returns how
    // many were reached.
    const auto expect_all_reached = [&] {
        app.engine.RunFor(1.1);
        Press("Down");
        const std::vector<ui::Widget*> reached = ReachedByArrows(ui::Focused(), [&](const char* key) { Press(key); });
        for (ui::Widget* widget : The<ui::Interface>().Widgets())
            EXPECT_TRUE(!widget->focusable || std::ranges::count(reached, widget))
                << widget->Owner().Path() << testing::PrintToString(widget->handler_names);
        return reached.size();
    };
    for (const CustomPanel* panel : FindAll<CustomPanel>()) {
        menu.SetPanel(panel->panel_name);
        const std::size_t controls = expect_all_reached();
        if (panel->panel_name == Panel_About) EXPECT_EQ(controls, 3u);
        // Starts at 1 because the check above has covered the tab that the panel opens with. For
        // other panels the condition fails at once.
        for (int tab = 1; panel->panel_name == Panel_Settings && tab < Options::kTabCount; ++tab) {
            Script<Options>().ShowTab(tab);
            expect_all_reached();
        }
    }
}

}  // namespace
}  // namespace fw
