/*
 * Connects the names of the menu's controls to handlers and returns them as one set of bindings.
 * MainMenu_Buttons starts from PanelBindings, looks up the components and lets the helpers add
 * their groups: panels, links and cloud, truck chooser, lobby and settings. Buttons that differ
 * only in a value sit in tables that a loop walks. The handlers keep references to the components
 * and not copies, so the bindings must not be used after those are gone. The choice of
 * multiplayer, and of hosting or joining, is left in static flags of Level.
 */
#include "game/ui/main_menu/main_menu_buttons.h"

#include "engine/engine.h"
#include "engine/platform/window.h"
#include "engine/ui/localization.h"
#include "game/multiplayer/main_menu_gpgs.h"
#include "game/profile/level.h"
#include "game/services/cloud_save.h"
#include "game/services/plugins_wrapper.h"
#include "game/services/service_settings.h"
#include "game/ui/main_menu/main_menu.h"
#include "game/ui/main_menu/menu_showroom.h"
#include "game/ui/main_menu/options.h"
#include "game/ui/panel_bindings.h"

namespace fw {
namespace {

// An entry here is enough for a button that only opens a panel; one with a further effect needs
// its own handler below.
constexpr std::pair<const char*, PanelName> kPanelButtons[] = {
    {"BtnSettings", PanelName::Panel_Settings}, {"BtnAbout", PanelName::Panel_About},
    {"BtnStats", PanelName::Panel_Stats},       {"BtnBeforeQuit", PanelName::Panel_BeforeQuit},
    {"BtnCloudSave", PanelName::Panel_Cloud},   {"BtnRestartGame", PanelName::Panel_RestartGame}};

constexpr std::pair<const char*, const char*> kLinkButtons[] = {
    {"BtnAboutSite", "links.website"},         {"BtnAboutFB", "links.social"},
    {"BtnAboutGoogle", "links.second_social"}, {"BtnAboutInsta", "links.photos"},
    {"BtnAboutYoutube", "links.videos"},       {"BtnShareInstaStory", "links.share"},
    {"BtnMoreGames", "links.more_games"},      {"BtnPrivacyPolicy", "links.privacy"}};

// In the order of kLanguages.
constexpr const char* kLanguageButtons[] = {"BtnLangEng",    "BtnLangIta", "BtnLangGer",
                                            "BtnLangFrench", "BtnLangSpa", "BtnLangBra"};

// Options uses the enumerator as an index into its own table of switches, so the order of the rows
// here does not matter.
constexpr std::pair<const char*, Options::Switch> kSwitchButtons[] = {
    {"BtnSliderPedalsToggle", Options::kPedals},
    {"BtnMirrorsToggle", Options::kMirrors},
    {"BtnShadowsToggle", Options::kShadows},
    {"BtnAntialiasingToggle", Options::kAntialiasing},
    {"BtnUnlockFramerateToggle", Options::kUnlockFramerate}};

// The address is looked up at the press, so a button follows what the settings hold at that
// moment.
void Follow(const char* link) { OpenLink(The<ServiceSettings>().Get(link)); }

void BindPanels(ui::Bindings& bindings, MainMenu& menu) {
    // Capturing by reference outlasts the loop because `button` refers to an element of a constant
    // table, not to a copy.
    for (const auto& button : kPanelButtons) bindings.On(button.first, [&] { menu.SetPanel(button.second); });
    bindings.On("BtnBack", [&] { menu.Back(); });
    // Without a saved career this leads to Panel_NewGame, unless Level::multiplayer is set.
    // BtnPlay, in contrast, resets the profile and starts in the chosen city.
    bindings.On("BtnCareer", [&] { menu.StartGame(); });
    bindings.On("BtnPlay", [&] { menu.Play(); });
    bindings.On("BtnQuit", RequestQuit);
    // The order matters: RestartGame destroys the displayed truck, and Back then ends in
    // ShowDisplayTruck, which spawns a new one only if none is there. The other way round the menu
    // would be left without a truck.
    bindings.On("BtnRestartGameOk", [&] {
        menu.RestartGame();
        menu.Back();
    });
}

void BindOutside(ui::Bindings& bindings, MainMenu& menu, CloudSave& cloud) {
    for (const auto& button : kLinkButtons) bindings.On(button.first, [&] { Follow(button.second); });
    bindings.On("BtnRate", [&] {
        Follow("links.store");
        // Following the link counts as having rated; nothing here waits for an answer from the
        // store.
        Level::SetGameRated(true);
        menu.Back();
    });
    bindings.On("BtnFutureAd", [&] { menu.ShowFutureAd(); });
    bindings.On("BtnSaveGameCloud", [&] { cloud.SaveToCloud(); });
    bindings.On("BtnLoadGameCloud", [&] { cloud.LoadFromCloud(); });
    bindings.On("BtnLoginRegisterCloud", [] { CloudSave::LoginRegister(); });
    bindings.On("BtnShareFB", [] { PluginsWrapper::ShareFB(); });
    bindings.On("BtnShareGoogle", [] { PluginsWrapper::ShareGoogle(); });
    // Kept for the panels that carry them; they do nothing.
    bindings.On("BtnReady", [] {});
    bindings.On("BtnESPToggle", [] {});
}

void BindTruckChooser(ui::Bindings& bindings, MainMenu& menu, MenuShowroom& showroom, MainMenu_GPGS& lobby) {
    bindings.On("BtnMultiplayer", [&] {
        showroom.SpawnFirstTruck();
        menu.SetPanel(PanelName::Panel_Multiplayer_Vehicle);
    });
    bindings.On("BtnMPNextVehicle", [&] { showroom.ChangeTruck(true); });
    bindings.On("BtnMPPrevVehicle", [&] { showroom.ChangeTruck(false); });
    bindings.On("BtnMPSelectVehicle", [&] {
        // StartGame reads this flag: while it is set, a player without a saved career gets a fresh
        // profile at once and skips Panel_NewGame. MainMenu::ReturnToMain clears it.
        Level::multiplayer = 1;
        Level::SetMultiplayerVehicle(showroom.ChosenTruck());
        menu.SetPanel(PanelName::Panel_Multiplayer);
        lobby.Init();
    });
}

void BindLobby(ui::Bindings& bindings, MainMenu& menu, MainMenu_GPGS& lobby) {
    bindings.On("BtnMPCreateRoom", [&] {
        menu.SetPanel(PanelName::Panel_Multiplayer_Map);
        lobby.GenerateRandomJobs();
        Level::host = 1;
    });
    bindings.On("BtnMPJoinPlayers", [&] {
        // SetPanel clears the lobby's notice, so it comes before the call to the lobby; afterwards
        // it would wipe a notice that the call had put up.
        menu.SetPanel(PanelName::Panel_Multiplayer_Rooms);
        lobby.ShowRooms();
        Level::host = 0;
    });
    bindings.On("BtnMPJoinRandom", [&] {
        lobby.JoinRandom();
        Level::host = 0;
    });
    bindings.On("BtnCreateRoom", [&] { lobby.CreateRoom(); });
    bindings.On("BtnConnectRoom", [&] { lobby.ConnectCustomRoom(); });
    bindings.On("BtnRefreshRooms", [&] { lobby.RefreshRooms(); });
    bindings.On("ChangeRoomName", [&] { lobby.ChangeRoomName(); });
    bindings.On("ChangeCustomRoom", [&] { lobby.ChangeCustomRoom(); });
    bindings.On("ChangeUserName", [&] { lobby.ChangeUserName(); });
}

// The settings screen is part of its panel, and so does not exist yet.
void BindSettings(ui::Bindings& bindings, const Object& scripts) {
    // Searches the tree at each press instead of keeping a pointer. The handlers copy this lambda
    // and with it the reference to `scripts`, which must outlive the bindings. An Options has to
    // be in the tree by the time one of these controls is used.
    const auto options = [&scripts] { return scripts.GetInTree<Options>(); };
    for (const bool right : {false, true}) {
        const std::string side = right ? "Right" : "Left";
        // The handlers copy `options` and `right`, since both are locals that are gone when the
        // bindings are used. The unit has two values, so the left and the right arrow do the same
        // and no direction is passed.
        bindings.On("BtnMetrics" + side, [=] { options()->ChangeMetrics(); });
        bindings.On("BtnGearbox" + side, [=] { options()->ChangeGear(); });
        bindings.On("BtnTransmission" + side, [=] { options()->ChangeGear(); });
        bindings.On("BtnSteering" + side, [=] { options()->ChangeSteering(right); });
        bindings.On("BtnGraphics" + side, [=] { options()->ChangeGraphics(right); });
        bindings.On("BtnResolution" + side, [=] { options()->ChangeResolution(right); });
    }
    for (const auto& button : kSwitchButtons) bindings.On(button.first, [=] { options()->Toggle(button.second); });
    // Button i selects language i, so kLanguages must not grow beyond kLanguageButtons without a
    // new name there, or the loop would read past the array.
    for (std::size_t i = 0; i < kLanguages.size(); ++i)
        bindings.On(kLanguageButtons[i], [=] { options()->ChangeLanguage(kLanguages[i]); });
    bindings.On("ChangeVolume", [=] { options()->ChangeVolume(); });
    bindings.On("SliderSensitivity", [=] { options()->ChangeSensitivity(); });
    bindings.On("SliderDrawDistance", [=] { options()->ChangeDrawDistance(); });
    // "Next" is the arrow on the left.
    bindings.On("BtnSettingsNextTab", [=] { options()->ChangeTab(false); });
    bindings.On("BtnSettingsPrevTab", [=] { options()->ChangeTab(true); });
}

}  // namespace

ui::Bindings MainMenu_Buttons(Object& scripts) {
    auto& menu = scripts.Require<MainMenu>();
    auto& lobby = scripts.Require<MainMenu_GPGS>();
    ui::Bindings bindings = PanelBindings();
    BindPanels(bindings, menu);
    BindOutside(bindings, menu, scripts.Require<CloudSave>());
    BindTruckChooser(bindings, menu, scripts.Require<MenuShowroom>(), lobby);
    BindLobby(bindings, menu, lobby);
    // Gets the whole of `scripts` rather than a component, because Options is looked up later.
    BindSettings(bindings, scripts);
    return bindings;
}

}  // namespace fw
