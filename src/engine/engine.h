#pragma once

#include <cstdint>

namespace fw {

// Runs frames, and owns the services and the scenes. There is one at a time. With no window, renderer or sound
// output provided, the whole game still runs, as fast as it is driven.
class Engine {
public:
    static constexpr double kScriptedFrame = 1.0 / 60;

    explicit Engine(std::uint64_t seed = 1);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    void RunFrame(double real_seconds = kScriptedFrame);
    // Scripted frames for so many seconds of real time.
    void RunFor(double real_seconds);

private:
    static void RunPhysicsSteps();
};

// Asks the app to end once the frame is over.
void RequestQuit();
// The player thought better of it.
void CancelQuit();
bool IsQuitRequested();

}  // namespace fw
