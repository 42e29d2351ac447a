/*
 * Keeps the timer of the daily reward and the gifts that are paid once. The times and the
 * collected flags live in the profile, so this class holds little more than its widgets and the
 * moment of its last refresh. RefreshWhenDue polls through Refresh, which compares the stored
 * times with the clock and sets the texts and buttons. UpdateGifts and CollectGift both work from
 * the table of gifts, whose rows match the Gift values by index.
 */
#include "game/ui/pause/rewards.h"

#include "engine/core/clock.h"
#include "engine/platform/window.h"
#include "engine/ui/label.h"
#include "engine/ui/localization.h"
#include "game/gameplay/career/prices.h"
#include "game/gameplay/main_gameplay.h"
#include "game/profile/level.h"
#include "game/services/plugins_wrapper.h"
#include "game/services/service_settings.h"
#include "game/ui/bind_by_name.h"
#include "game/ui/pause/button_looks.h"
#include "game/ui/pause/pause_menu.h"

namespace fw {
namespace {

constexpr int kDailyReward = 5000;  // euros
constexpr int kGiftGold = 5;

// Seconds
constexpr int kHour = 3600;
constexpr int kDailyRewardInterval = 6 * kHour;
constexpr int kJobVideoInterval = kHour;
constexpr double kRefreshInterval = 10;

// In the order of Gift.
constexpr struct {
    const char *button, *link;
    bool (*collected)();
    void (*set_collected)(bool);
} kGifts[] = {
    {"gift_like", "links.social", Level::GetFbLiked, Level::SetFbLiked},
    {"gift_instagram", "links.photos", Level::GetInstaFollowed, Level::SetInstaFollowed},
    {"gift_subscribe", "links.videos", Level::GetYoutubeSubscribed, Level::SetYoutubeSubscribed},
    // Gone once collected, like the others, or else it would pay at every press.
    {"gift_google", "links.second_social", Level::GetGoogleFollowed, Level::SetGoogleFollowed},
};

// Reward times are stored and compared in this clock, so a change of time zone does not shift
// them. The polling interval uses RealTime instead, and the two must not be mixed.
std::int64_t UtcSeconds() { return static_cast<std::int64_t>(The<Clock>().UtcNow()); }

// Negative once the reward is due.
std::int64_t SecondsToDailyReward() { return kDailyRewardInterval - (UtcSeconds() - Level::GetDailyRewardTime()); }

}  // namespace

// Seconds are dropped and minutes are not padded: 18180 gives 5 hours with 180 seconds over, so
// "5h 3min". The last minute of a wait reads "0h 0min".
std::string HoursAndMinutes(std::int64_t seconds) {
    return fmt::format("{}h {}min", seconds / kHour, seconds % kHour / 60);
}

Rewards::Rewards(PauseMenu& menu, const Object& panels) : menu_(menu) {
    FW_BIND(panels, val_time_dailyreward);
    FW_BIND(panels, val_time_dailyreward2);
    FW_BIND(panels, btn_dailywatchrewarded);
    FW_BIND(panels, btn_giftbox);
    panels.Require<ui::Label>("val_dailyreward_sum").SetText("+" + Euros(kDailyReward));
    // The array is sized by Gift::kCount and the table by its rows, so a new gift needs both an
    // enum value and a row in the same place.
    for (std::size_t i = 0; i < gift_buttons_.size(); ++i) gift_buttons_[i] = panels.Require(kGifts[i].button);
}

void Rewards::RefreshWhenDue() {
    // The last update starts at minus infinity, so the first call always refreshes.
    if (RealTime() - last_update_dailyreward_ > kRefreshInterval) Refresh();
}

void Rewards::Refresh() {
    last_update_dailyreward_ = RealTime();
    // An hour after the last reward, 21600 - 3600 leaves 18000 seconds, shown as "5h 0min".
    const std::int64_t wait = SecondsToDailyReward();
    const std::string text = wait < 0 ? Localize("WatchNow") : HoursAndMinutes(wait);
    val_time_dailyreward->SetText(text);
    val_time_dailyreward2->SetText(text);
    // The same test as for the text, so the button opens exactly when the label invites. At a wait
    // of 0 both still hold back.
    SetAvailable(*btn_dailywatchrewarded, wait < 0);
    menu_.main->hud.btn_rewardedvideo_jobdone->SetActive(UtcSeconds() - Level::GetLastTimeRewardedVideo() >
                                                         kJobVideoInterval);
}

void Rewards::WatchDailyReward() {
    PluginsWrapper::ShowRewardedVideo();
    Level::SetDailyRewardTime(static_cast<int>(UtcSeconds()));
    Level::AddMoney(kDailyReward);
    // Must follow the new reward time, so that the button closes at once and not at the next poll
    // up to ten seconds later.
    Refresh();
    menu_.UpdateStats();
}

void Rewards::UpdateGifts() const {
    bool any = false;
    for (std::size_t i = 0; i < gift_buttons_.size(); ++i) {
        // Read anew on each call, so a gift drops out once it is collected or its link stops being
        // a web address.
        const bool on_offer = !kGifts[i].collected() && IsWebLink(The<ServiceSettings>().Get(kGifts[i].link));
        gift_buttons_[i]->SetActive(on_offer);
        any |= on_offer;
    }
    // The box is shown as long as at least one gift is left in it.
    btn_giftbox->SetActive(any);
}

void Rewards::CollectGift(Gift gift) const {
    // The gift must be a real one: kCount has no row in the table.
    const auto& terms = kGifts[static_cast<int>(gift)];
    OpenLink(The<ServiceSettings>().Get(terms.link));
    // Added in 64 bits and then clamped, so that a purse near the int limit does not wrap round to
    // a debt.
    Level::SetGold(SaturatedInt(std::int64_t{Level::GetGold()} + kGiftGold));
    terms.set_collected(true);
    menu_.SetPanel(PausePanelId::kMain);
}

}  // namespace fw
