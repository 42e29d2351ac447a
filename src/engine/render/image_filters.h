#pragma once

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace fw {

Image UpsideDown(Image image);
// Each pixel is the mean of four, or of two where a side is down to one pixel.
std::vector<std::uint8_t> Halved(const std::uint8_t* bytes, Vec2i size, int channels);
Image Halved(const Image& image);
// From colours that were multiplied by their alpha, as the renderer leaves them, to an Image's own.
Image Unpremultiplied(Image image);

}  // namespace fw
