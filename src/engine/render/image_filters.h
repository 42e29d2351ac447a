#pragma once

#include "engine/render/image.h"

namespace fw {

Image UpsideDown(Image image);
// Each pixel is the mean of four.
Image Halved(const Image& image);
// From colours that were multiplied by their alpha, as the renderer leaves them, to an Image's own.
Image Unpremultiplied(Image image);

}  // namespace fw
