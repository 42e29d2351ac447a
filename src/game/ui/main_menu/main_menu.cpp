// The menu's start, its frame and the promotion.
#include "game/ui/main_menu/main_menu.h"
#include "game/services/service_settings.h"

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/device.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/render_settings.h"
#include "engine/store/store.h"
#include "engine/ui/picture.h"
#include "engine/ui/ui.h"
#include "game/debug/gameplay_data.h"
#include "game/gameplay/hud/fades.h"
#include "game/multiplayer/main_menu_gpgs.h"
#include "game/profile/level.h"
#include "game/profile/profile_resets.h"
#include "game/resolution.h"
#include "game/services/analytics.h"
#include "game/services/future_ad.h"
#include "game/services/plugins_wrapper.h"
#include "game/ui/custom_panel.h"
#include "game/ui/main_menu/cities.h"
#include "game/ui/main_menu/menu_showroom.h"

namespace fw {
namespace {

constexpr int kFrameRate = 60;
constexpr double kMusicDelay = 1.2;   // seconds
constexpr double kOpeningFade = 2.5;  // seconds
constexpr int kVisitsPerRatePrompt = 4;
// Counts 0 to 4 are still due, which makes five showings for a counter that starts at 0.
constexpr int kLastPromotionCount = 4;
// Lies above kLastPromotionCount, so a promotion that was followed is not offered again.
constexpr int kPromotionFollowed = 100;

// These values live in shared services, so a pause or a changed time scale from a game would
// otherwise still hold in the menu.
void ResetEngineAfterGame() {
    The<Clock>().target_frame_rate = kFrameRate;
    The<Clock>().time_scale = 1;
    The<Screen>().never_sleep = true;
    The<Audio>().volume = Level::GetVolume();
    The<Audio>().paused = false;
}

void ReportDeviceOnce() {
    // The flag is kept in the profile, so the report is not repeated on later visits to the menu.
    if (Level::GetAnalyticsSent()) return;
    const Device& device = The<Device>();
    SendAnalyticsEvent("device_range", {{"devicerange", Level::GetDeviceRange()},
                                        {"ram", device.memory_mb},
                                        {"cpus", device.processor_count},
                                        {"cpufreq", device.processor_mhz},
                                        {"gpuram", device.graphics_memory_mb}});
    Level::SetAnalyticsSent(true);
}

}  // namespace

void MainMenu::OnCreate() {
    // Comes first, because the handles, such as btn_back_ below, are empty until then.
    BindScene();
    // Runs before the profile is read for the volume in ResetEngineAfterGame.
    if (!Level::GetFirstTime()) SetFirstTimeThings();
    ResetEngineAfterGame();
    Level::multiplayer = 0;
    created_at_ = Now();
    btn_back_->SetActive(false);
}

// Everything is looked up below this object. Apart from the panels, which are gathered as found, a
// part that is missing is an Error at once, and not at its first use.
void MainMenu::BindScene() {
    Object& scripts = Owner();
    for (CustomPanel* panel : scripts.AllInTree<CustomPanel>()) panels_.emplace_back(panel);
    showroom_ = scripts.Require<MenuShowroom>();
    multiplayer_gpgs_ = scripts.Require<MainMenu_GPGS>();
    future_ad_ = scripts.Require<FutureAd>();
    cities_ = scripts.Require<Cities>("Panel_NewGame");
    ad_texture_ = scripts.Require<ui::Picture>("adTexture");
    transition_ = scripts.Require<ui::Widget>("transition");
    btn_back_ = scripts.Require("btn_back");
    menu_theme_ = scripts.Require<AudioSource>("menu_theme");
}

void MainMenu::OnStart() {
    PluginsWrapper::InitiateMainMenu();
    The<RenderSettings>().quality = Level::GetDeviceRange() <= 0 ? Quality::kMedium : Quality::kHigh;
    SetResolution();
    NoteController();
    ui::FocusFirst(&Owner().Require("Panel_Main"));
    // Comes after the main panel has taken the focus, since it may move on to the rating panel.
    CountVisit();
    ReportDeviceOnce();
    if (The<GameplayData>().unlockAllVehicle)
        for (int truck = 0; truck < Level::total_trucks; ++truck) Level::SetPurchasedVehicle(truck, true);
    showroom_->ShowDisplayTruck();
}

void MainMenu::NoteController() const {
    const bool connected = !The<Input>().ConnectedControllers().empty();
    Owner().Require("Gamepad_Connected").SetActive(connected);
    // FlyPanel reads this stored flag, and not the input itself, when it decides whether to move
    // the focus.
    Level::SetControllerConnected(connected);
}

void MainMenu::CountVisit() {
    // Adding 1u makes the sum unsigned, so the largest int wraps to a negative count instead of
    // overflowing. The test for visits > 0 below then holds back the prompt.
    const int visits = static_cast<int>(Level::GetPlayTimes() + 1u);
    Level::SetPlayTimes(visits);
    const bool can_rate = !Level::GetGameRated() && !The<ServiceSettings>().Get("links.store").empty();
    // Asks on visits 4, 8, 12 and so on, until the game is rated. Without a store link there is
    // nowhere to send the player, so nothing is asked.
    if (can_rate && visits > 0 && visits % kVisitsPerRatePrompt == 0) SetPanel(PanelName::Panel_Rate);
}

void MainMenu::OnFrame() {
    // Called every frame after the first 1.2 seconds, so the theme starts again if it has stopped.
    // It stands before the test of leaving_, and so also applies while the menu is being left.
    if (SecondsSince(created_at_) > kMusicDelay) menu_theme_->PlayUnlessPlaying();
    if (leaving_) return;
    // While the player types, Escape is left to the text field.
    const bool escapes = The<Input>().WasKeyPressed("Escape") && !ui::IsTyping();
    if (escapes && currentPanel_ != PanelName::Panel_Main) Back();
    // The promotion's data may turn up at any time after the start, so it is looked for each frame
    // until the matter is settled.
    if (!promotion_considered_ && !future_ad_->variabila.empty()) OfferPromotion();
}

void MainMenu::OnLateFrame() {
    // The exchange lets the fade start at most once. If the player is already leaving in that
    // first late frame, the opening fade is dropped, and does not work against the fade into the
    // game.
    if (std::exchange(fade_to_transparent_, false) && !leaving_)
        cover_fade_ = StartRoutine(FadeOuter(transition_, kOpeningFade));
}

void MainMenu::OfferPromotion() {
    // It leads back to the main panel, and would leave the player in the lobby without knowing it.
    if (Level::multiplayer) return;
    const int count = The<Store>().GetInt(future_ad_->variabila);
    const bool is_due = count <= kLastPromotionCount;
    // A due promotion waits for its picture and is tried again next frame. One that is no longer
    // due needs no picture and is settled straight away.
    if (is_due && !future_ad_->textura) return;
    promotion_considered_ = true;
    if (!is_due) return;
    ad_texture_->texture = future_ad_->textura;
    SetPanel(PanelName::Panel_FutureAd);
    // A stored 4 is the last that is due: the panel is shown, 5 is stored, and the next visit
    // finds it no longer due.
    The<Store>().SetInt(future_ad_->variabila, count + 1);
}

void MainMenu::ShowFutureAd() {
    OpenLink(future_ad_->link_app);
    // Replaces the count of showings, whatever it was, which ends this campaign for the player.
    The<Store>().SetInt(future_ad_->variabila, kPromotionFollowed);
    SetPanel(PanelName::Panel_Main);
}

}  // namespace fw
