#pragma once

#include "engine/core/service.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"

namespace fw {

// Runs one frame and returns its picture. The overlay is filled and emptied within a frame, so it is taken inside it.
inline Image ShootFrame(Engine& engine, double seconds) {
    struct Shutter : Service {
        Image* film = nullptr;

        void Run(Phase phase) override {
            if (phase == Phase::kDraw && film) *std::exchange(film, nullptr) = ReadScreen();
        }
    };
    Image picture;
    The<Shutter>().film = &picture;
    engine.RunFrame(seconds);
    return picture;
}

}  // namespace fw
