/*
 * Fills the two ad services with cards built from ads.yaml. An empty id leaves a service with
 * nothing to show. The video service starts a card, moves its progress bar by real time each
 * frame, and reports the result to its caller once the bar is full or the card is closed. Its
 * handle to that bar is also its state: while it is set, a video is playing and no other can
 * start.
 */
#include "game/services/local_ads.h"

#include "engine/core/clock.h"
#include "engine/scene/object.h"
#include "engine/ui/panel_file.h"
#include "engine/ui/slider.h"
#include "game/services/ad_services.h"
#include "game/ui/panel_bindings.h"

namespace fw {
namespace {

constexpr double kVideoSeconds = 5;

// It goes with the scene, if it is not closed first.
Object& ShowCard(const std::string& kind, const std::function<void()>& on_close = {}) {
    Object& card = NewObject("Ad");
    ui::Bindings bindings = PanelBindings();
    // The reference is bound to the card object itself, so it still holds after ShowCard has
    // returned. on_close runs before the card is destroyed.
    bindings.On("BtnCloseAd", [&card, on_close] {
        if (on_close) on_close();
        Destroy(card);
    });
    Assemble([&] { ui::AddFromTemplate(card, "ads.yaml", kind, bindings).name = kind; });
    return card;
}

class LocalMobileAds : public MobileAds {
    void ShowBanner(const std::string& unit_id, BannerKind kind) override {
        // The old banner goes even when the new id is empty, so there is at most one banner, and
        // an empty id just clears it.
        RemoveBanner();
        if (!unit_id.empty()) banner_ = ShowCard(kind == BannerKind::kStandardAtTop ? "top_banner" : "bottom_banner");
    }
    void RemoveBanner() override { Destroy(std::exchange(banner_, nullptr)); }
    void LoadInterstitial(const std::string& unit_id) override { loaded_ = !unit_id.empty(); }
    bool IsInterstitialLoaded() const override { return loaded_; }
    void ShowInterstitial() override {
        // Showing uses up the loaded state: a second call does nothing until LoadInterstitial is
        // called again.
        if (std::exchange(loaded_, false)) ShowCard("interstitial");
    }

    Handle<Object> banner_;
    bool loaded_ = false;
};

class LocalVideoAds : public VideoAds {
    void Initialize(const std::string& game_id) override { initialized_ = !game_id.empty(); }
    bool IsReady() const override { return initialized_ && !progress_; }

    void Show(const std::string& /*placement*/, std::function<void(ShowResult)> on_result) override {
        // With no id, or while another video plays, the caller hears kFailed before Show returns,
        // and the running video keeps its own callback.
        if (!IsReady()) return on_result(ShowResult::kFailed);
        on_result_ = std::move(on_result);
        progress_ = ShowCard("video", [this] { End(ShowResult::kSkipped); }).Require<ui::ProgressBar>("video_progress");
        started_at_ = RealTime();
    }

    void Run(Phase phase) override {
        if (phase != Phase::kCallbacks || !progress_) return;
        // Two seconds after the start the bar stands at 2 / 5 = 0.4; from five seconds on it is
        // full and the video counts as finished.
        progress_->SetValue((RealTime() - started_at_) / kVideoSeconds);
        if (progress_->Value() >= 1) End(ShowResult::kFinished);
    }

    void End(ShowResult result) {
        // Emptying the handle stops Run from counting and makes IsReady true again before the
        // caller is told.
        Destroy(std::exchange(progress_, nullptr)->Owner().Root());
        on_result_(result);
    }

    bool initialized_ = false;
    Handle<ui::ProgressBar> progress_;  // while a video plays
    double started_at_ = 0;
    std::function<void(ShowResult)> on_result_;
};

}  // namespace

void ProvideLocalAds() {
    Provide<MobileAds, LocalMobileAds>();
    Provide<VideoAds, LocalVideoAds>();
}

}  // namespace fw
