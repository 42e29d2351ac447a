// What happens to a truck in passing: fines, tolls, coins and the ferry.
#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "engine/ui/localization.h"
#include "engine/ui/widget.h"
#include "game/cameras/camera_controller.h"
#include "game/gameplay/career/prices.h"
#include "game/gameplay/hud/fades.h"
#include "game/gameplay/main_gameplay_state.h"
#include "game/profile/level.h"
#include "game/ui/popup.h"
#include "game/vehicle/physics/rig.h"
#include "game/vehicle/vehicle.h"

namespace fw {
namespace {

constexpr int kCoinCount = 25;
constexpr int kGoldPerCoin = 20;
constexpr double kFerryFade = 1;  // seconds

// Takes a positive amount and subtracts it. Nothing asks whether the player can afford it, in
// contrast to Pay.
void Fine(Popup& popup, std::string_view offence, int euros) {
    Level::AddMoney(-euros);
    popup.PopupText(fmt::format("{}\n-{}€", Localize(offence), euros), PopupColor::kRed);
}

// The truck boards at the nearer landing, so the farther one is across the water. At 100 m from
// France and 900 m from London the answer is London; equal distances give France.
const Object& FartherLanding(const Vec3& from) {
    const Object& london = RequireObject("ferrypoint_london");
    const Object& france = RequireObject("ferrypoint_france");
    return glm::distance(from, france.Position()) < glm::distance(from, london.Position()) ? london : france;
}

}  // namespace

void MainGameplay::Radar() {
    Fine(*popup, "FineSpeeding", kSpeedingFine);
    sounds.police_sound->Play();
}

void MainGameplay::SemaforRosu() {
    Fine(*popup, "FineRedLight", kRedLightFine);
    sounds.coins_sound->Play();
}

void MainGameplay::PayToll() {
    Level::AddMoney(-kToll);
    popup->PopupText(Euros(-kToll), PopupColor::kRed);
}

// Reports progress from the profile, so the new coin must already be marked there to be counted.
// With seven coins marked the text ends in 7/25.
void MainGameplay::CoinCollected() {
    int collected = 0;
    for (int coin = 0; coin < kCoinCount; ++coin) collected += Level::GetCollectedCoin(coin);
    popup->PopupText(fmt::format("+{} §\n{}/{}", kGoldPerCoin, collected, kCoinCount), PopupColor::kGreen);
}

// Both directions board alike, because LandFromTheFerry works out the far side from where the
// truck stands.
void MainGameplay::FerryToLondon() { BoardTheFerry(); }

void MainGameplay::FerryToFrance() { BoardTheFerry(); }

// Starts the crossing and its timer and darkens the screen. The truck stays at the boarding place
// until LandFromTheFerry moves it.
void MainGameplay::BoardTheFerry() {
    state_->ferrycrossing = true;
    state_->ferrytimer = Now();
    StartRoutine(FadeIn(hud.black_transition, kFerryFade));
}

void MainGameplay::LandFromTheFerry() {
    // The landing is chosen from the truck's position before the move, so nothing may shift the
    // truck during the crossing.
    PlaceRig(truck->Owner(), FartherLanding(truck->Owner().Position()).WorldPose());
    if (!driver_mode) main_camera->RescueRefresh();
    state_->ferrycrossing = false;
    StartRoutine(FadeOuter(hud.black_transition, kFerryFade));
}

}  // namespace fw
