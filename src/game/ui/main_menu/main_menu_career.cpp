// The ways into a game.
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/scene/scene.h"
#include "engine/ui/widget.h"
#include "game/gameplay/hud/fades.h"
#include "game/profile/level.h"
#include "game/profile/profile_resets.h"
#include "game/ui/main_menu/cities.h"
#include "game/ui/main_menu/main_menu.h"
#include "game/ui/main_menu/menu_showroom.h"

namespace fw {
namespace {

constexpr double kCoverFade = 1;     // seconds
constexpr double kVolumeFade = 0.8;  // seconds
// The dealer shows this truck in this paint until it is bought.
constexpr int kShowpieceTruck = 27;
constexpr int kShowpiecePaint = 4;

// A player without a career starts the room game on a new one, in truck 0. The name that the room already knows
// them by stays theirs.
void ResetForFirstRoom() {
    const std::string name = Level::GetMPUsername();
    ResetStuffForFirstTime();
    Level::SetMPUsername(name);
}

}  // namespace

void MainMenu::StartGame() {
    if (leaving_) return;
    if (!Level::GetSavedOnce()) {
        if (!Level::multiplayer) return SetPanel(PanelName::Panel_NewGame);
        ResetForFirstRoom();
    }
    Continue();
}

void MainMenu::Continue() {
    if (!Level::GetSavedOnce()) Level::SetMoney(kStartingMoney);
    if (!Level::GetPurchasedVehicle(kShowpieceTruck)) Level::SetVehiclePaint(kShowpieceTruck, kShowpiecePaint);
    LeaveForGame();
}

void MainMenu::Play() {
    if (leaving_) return;
    ResetStuffForFirstTime();
    Level::SetMap(std::to_string(cities_->curr_city));
    LeaveForGame();
}

void MainMenu::RestartGame() {
    fw::RestartGame();
    showroom_->ForgetTrucks();
}

void MainMenu::LeaveForGame() {
    leaving_ = true;
    Level::loadGame = 1;
    transition_->solid = true;
    StopRoutine(cover_fade_);
    StartRoutine(FadeIn(transition_, kCoverFade));
    StartRoutine(FadeIntoGame());
}

Routine MainMenu::FadeIntoGame() {
    const double volume = The<Audio>().volume;
    for (double time = 0; time < kCoverFade; time += DeltaTime()) {
        The<Audio>().volume = Lerp(volume, 0, time / kVolumeFade);
        co_await NextFrame();
    }
    The<Audio>().volume = 0;
    The<Scenes>().Load("LoadGameplay");
}

}  // namespace fw
