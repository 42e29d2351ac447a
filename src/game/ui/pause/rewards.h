#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/handle.h"

namespace fw {

class Object;
class PauseMenu;
namespace ui {
class Label;
class Widget;
}  // namespace ui

enum class Gift { kLike, kFollow, kSubscribe, kSecondSocial, kCount };

// "5h 3min"
std::string HoursAndMinutes(std::int64_t seconds);

// What the player is given: money for a video every six hours, and gold for a visit to the game's pages.
class Rewards {
public:
    Rewards(PauseMenu& menu, const Object& panels);

    // Every frame. It also decides whether a finished job offers its video.
    void RefreshWhenDue();
    // Pays when the video is asked for, however it ends.
    void WatchDailyReward();

    // Offers the gifts that are still to be had and whose page has an address.
    void UpdateGifts() const;
    void CollectGift(Gift gift) const;

private:
    void Refresh();

    PauseMenu& menu_;
    double last_update_dailyreward_ = -INFINITY;
    Handle<ui::Label> val_time_dailyreward, val_time_dailyreward2;
    Handle<ui::Widget> btn_dailywatchrewarded;
    Handle<Object> btn_giftbox;
    std::array<Handle<Object>, static_cast<int>(Gift::kCount)> gift_buttons_;
};

}  // namespace fw
