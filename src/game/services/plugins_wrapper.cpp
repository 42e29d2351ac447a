/*
 * Decides when ads may appear and passes ids from the settings to the ad services. The main menu
 * prepares video, banner and interstitial; after that a full-screen ad waits on the flag
 * Level::showads, which is tried every late frame until an ad has been shown. The handlers for
 * sign-in and sharing update the profile and the buttons of a running game.
 */
#include "game/services/plugins_wrapper.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "game/gameplay/main_gameplay.h"
#include "game/profile/level.h"
#include "game/services/ad_services.h"
#include "game/services/service_settings.h"

namespace fw {
namespace {

constexpr int kFirstShareReward = 20;  // money

bool IsControllerConnected() { return !The<Input>().ConnectedControllers().empty(); }

const std::string& Setting(std::string_view name) { return The<ServiceSettings>().Get(name); }

}  // namespace

void PluginsWrapper::InitiateMainMenu() {
    // Video is set up before the test for a controller, because a rewarded video may be asked for
    // with a controller too.
    The<VideoAds>().Initialize(Setting("ads.video_game_id"));
    if (IsControllerConnected()) return;
    LogInfo("Requesting banner...");
    CreateGameplayBanner(false);
    The<MobileAds>().LoadInterstitial(Setting("ads.interstitial_ad_id"));
}

void PluginsWrapper::CreateGameplayBanner(bool top) {
    // Tested here as well, since this can be called without going through InitiateMainMenu.
    if (IsControllerConnected()) return;
    The<MobileAds>().ShowBanner(Setting("ads.banner_ad_id"),
                                top ? BannerKind::kStandardAtTop : BannerKind::kSmartAtBottom);
}

void PluginsWrapper::DestroyAdBanner() { The<MobileAds>().RemoveBanner(); }

// Does not look for a controller itself; OnLateFrame does so before calling it.
bool PluginsWrapper::ShowFullAd() {
    if (The<VideoAds>().IsReady()) {
        The<VideoAds>().Show(VideoAds::kDefaultPlacement, [](ShowResult) {});
        return true;
    }
    if (!The<MobileAds>().IsInterstitialLoaded()) return false;
    The<MobileAds>().ShowInterstitial();
    return true;
}

void PluginsWrapper::ShowRewardedVideo() { The<VideoAds>().Show("rewardedVideo", HandleShowResult); }

void PluginsWrapper::OnLateFrame() {
    // The order matters: ShowFullAd has the effect of showing an ad, so it must come last. The
    // flag falls only when an ad was shown. Until then each frame tries again, and with a
    // controller connected the ad stays due.
    if (Level::showads && !IsControllerConnected() && ShowFullAd()) Level::showads = false;
}

// Only logs the outcome; no money is paid here.
void PluginsWrapper::HandleShowResult(ShowResult result) {
    switch (result) {
        case ShowResult::kFinished: return LogInfo("Video completed - Offer a reward to the player");
        case ShowResult::kSkipped: return LogInfo("Video was skipped - Do NOT reward the player");
        case ShowResult::kFailed: return LogInfo("Video failed to show");
    }
}

void PluginsWrapper::OnSocialLoginSucceeded() {
    LogInfo("Social sign-in succeeded");
    // Outside a game there are no such buttons to swap, but the login is stored either way.
    if (MainGameplay::Find()) {
        if (Object* login = FindObject("btn_login_fb")) login->SetActive(false);
        if (Object* share = FindObject("btn_share_fb")) share->SetActive(true);
    }
    Level::SetFbLogin(true);
}

void PluginsWrapper::OnBackEndLogin(bool succeeded, std::string_view error) {
    if (succeeded) return LogInfo("Signed in to the back end");
    LogWarning("Could not sign in to the back end: {}", error);
}

void PluginsWrapper::OnShareSucceeded(std::string_view post_id) {
    LogInfo("shareDialogSucceededEvent: {}", post_id);
    // The stored flag must be read before it is set below. The first share adds 20, later ones
    // nothing.
    if (!Level::GetFbShared()) Level::AddMoney(kFirstShareReward);
    Level::SetFbShared(true);
}

}  // namespace fw
