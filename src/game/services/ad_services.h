// The two ad services, as the game sees them. A build for a store would put a commercial network behind each.
#pragma once

#include <functional>
#include <string>

#include "engine/core/service.h"

namespace fw {

enum class BannerKind { kStandardAtTop, kSmartAtBottom };

class MobileAds : public Service {
public:
    // There is one banner at most: a new one replaces the last.
    virtual void ShowBanner(const std::string& unit_id, BannerKind kind) = 0;
    virtual void RemoveBanner() = 0;
    virtual void LoadInterstitial(const std::string& unit_id) = 0;
    virtual bool IsInterstitialLoaded() const = 0;
    // Uses it up.
    virtual void ShowInterstitial() = 0;
};

enum class ShowResult { kFinished, kSkipped, kFailed };

class VideoAds : public Service {
public:
    static constexpr const char* kDefaultPlacement = "";

    virtual void Initialize(const std::string& game_id) = 0;
    virtual bool IsReady() const = 0;
    virtual void Show(const std::string& placement, std::function<void(ShowResult)> on_result) = 0;
};

}  // namespace fw
