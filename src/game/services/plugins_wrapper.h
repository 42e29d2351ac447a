#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace fw {

enum class ShowResult;

// The game's only contact with its ad services. With a game controller connected, the only ad that is ever shown is
// a rewarded video that the player asks for. The main menu has the one instance.
class PluginsWrapper : public Component {
public:
    static void InitiateMainMenu();
    static void CreateGameplayBanner(bool top);
    static void DestroyAdBanner();
    // A video if one is ready, or else the interstitial. False when there is neither.
    static bool ShowFullAd();
    // The caller pays the reward at once, whatever becomes of the video.
    static void ShowRewardedVideo();

    // The game has no social network, sign-in or sharing service: the buttons that would use one do nothing.
    static void ShareFB() {}
    static void ShareGoogle() {}
    static void LoginFB(bool /*publish*/) {}
    static void LoginRegister() {}
    static void InviteFBFriend() {}
    static void RequestRewardedVideo() {}
    static void LoginFBPublish() {}
    static void RequestInterstitial() {}
    static void RequestRewardedVideoGameplay() {}
    static void RequestRewardedVideoDeliveryTime() {}
    static void TestInterstitial() {}
    static void LoginGPGS() {}

    // What a service would answer, once the game has one.
    static void OnSocialLoginSucceeded();
    static void OnBackEndLogin(bool succeeded, std::string_view error);
    static void OnShareSucceeded(std::string_view post_id);

private:
    // Shows the ad that is due on coming back from a game, as soon as there is one.
    void OnLateFrame() override;
    static void HandleShowResult(ShowResult result);
};

}  // namespace fw
