#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/engine.h"

namespace fw {

// Runs frames until something that depends on another thread or process has come true. False if it never does.
inline bool RunUntil(Engine& engine, const std::function<bool()>& done) {
    using namespace std::chrono_literals;
    for (const auto limit = std::chrono::steady_clock::now() + 30s; !done(); std::this_thread::sleep_for(1ms)) {
        if (std::chrono::steady_clock::now() > limit) return false;
        engine.RunFrame();
    }
    return true;
}

}  // namespace fw
