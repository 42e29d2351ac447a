#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "app/app.h"

namespace fw {
class Store;
}

namespace fw::playtest {

// Sits at the game on the script's behalf: launches it, and lets time pass at 60 frames a second.
class Player {
public:
    explicit Player(AppOptions options) : options_(std::move(options)) {}

    // Quits first, if the game is running.
    App& Launch();
    bool IsLaunched() const { return app_ != nullptr; }
    // It is an Error to let time pass before the launch.
    void RunFrame();
    void Wait(double seconds);
    // False if it has not come true in so many seconds.
    bool WaitUntil(const std::function<bool()>& done, double seconds);
    // The running game's, or the one on the disk before the launch.
    void WithStore(const std::function<void(Store&)>& use);
    AppOptions& Options() { return options_; }
    // Called after every frame, as long as the game runs.
    std::function<void()> after_each_frame;

private:
    AppOptions options_;
    std::unique_ptr<App> app_;
    std::chrono::steady_clock::time_point next_frame_;
};

}  // namespace fw::playtest
