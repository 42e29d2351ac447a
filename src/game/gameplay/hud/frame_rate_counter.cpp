/*
 * Averages over at least half a second of real time: 31 frames in 0.51 seconds are written as 61
 * FPS.
 */
#include "game/gameplay/hud/frame_rate_counter.h"

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/ui/label.h"

namespace fw {
namespace {

constexpr double kInterval = 0.5;

}  // namespace

void FrameRateCounter::OnFrame() {
    ++frames_;
    seconds_ += RealDeltaTime();
    if (seconds_ < kInterval) return;
    Owner().Require<ui::Label>().SetText(fmt::format("{:.0f} FPS", frames_ / seconds_));
    frames_ = 0;
    seconds_ = 0;
}

}  // namespace fw
