#pragma once

#include <vector>

#include "engine/core/color.h"

namespace fw {

// sRGB pixels with straight alpha, top row first. Plain data, which any thread may build.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    Image() = default;
    Image(int image_width, int image_height, Color32 fill = {})
        : width(image_width), height(image_height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    Color32& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Color32& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

}  // namespace fw
