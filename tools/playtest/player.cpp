/*
 * Owns the running game and passes its time in frames. Waits go through RunFrame, so the hook and
 * the pacing apply to them too.
 */
#include "playtest/player.h"

#include <thread>

#include "engine/core/error.h"
#include "engine/render/renderer.h"
#include "engine/store/store.h"

namespace fw::playtest {

App& Player::Launch() {
    after_each_frame = nullptr;
    // The old game goes first, so that two never exist at once.
    app_.reset();
    app_ = std::make_unique<App>(options_);
    // Only the frames that are photographed are drawn.
    if (Renderer* renderer = FindService<Renderer>()) renderer->suspended = true;
    return *app_;
}

void Player::RunFrame() {
    if (!app_) throw Error("the game has not been launched");
    app_->engine.RunFrame();
    if (after_each_frame) after_each_frame();
    if (options_.server.empty()) return;

    // Other players live by the wall clock.
    using std::chrono::steady_clock;
    const std::chrono::duration<double> frame(Engine::kScriptedFrame);
    // A late frame moves the schedule on instead of being caught up.
    next_frame_ =
        std::max(next_frame_ + std::chrono::duration_cast<steady_clock::duration>(frame), steady_clock::now());
    std::this_thread::sleep_until(next_frame_);
}

void Player::Wait(double seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Player::WaitUntil(const std::function<bool()>& done, double seconds) {
    // The condition is checked before the first frame and after the last, even when seconds is 0.
    for (long frames = std::lround(seconds / Engine::kScriptedFrame); !done(); --frames) {
        if (frames <= 0) return false;
        RunFrame();
    }
    return true;
}

void Player::WithStore(const std::function<void(Store&)>& use) {
    if (app_) return use(The<Store>());
    // Closed again on return, before a launch opens the same folder.
    Store store(options_.data_dir);
    use(store);
}

}  // namespace fw::playtest
