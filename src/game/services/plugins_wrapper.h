#pragma once

#include "engine/scene/component.h"

namespace fw {

// PENDING: the game's contact with the ad services.
class PluginsWrapper : public Component {
public:
    void InitiateMainMenu() {}
    static void CreateGameplayBanner(bool /*top*/) {}
    static void DestroyAdBanner() {}
    static void ShowFullAd() {}
    static void ShowRewardedVideo() {}
};

}  // namespace fw
