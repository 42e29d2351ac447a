#pragma once

#include <memory>

#include "engine/core/service.h"
#include "engine/render/texture.h"

namespace fw {

// The few pictures that the renderer itself needs.
struct StockTextures : Service {
    StockTextures();

    std::shared_ptr<Texture> flare;
    std::shared_ptr<Texture> puff;
    // Tiling noise for clouds and ripples: red is its height, green and blue its slope along u and v, and alpha a
    // second, streaky noise.
    std::shared_ptr<Texture> billows;
};

}  // namespace fw
