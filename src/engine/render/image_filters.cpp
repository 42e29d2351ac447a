/*
 * Flips a picture, halves it by averaging and divides alpha back out of its colours, all in plain
 * memory; the Image form of Halved wraps the byte form.
 */
#include "engine/render/image_filters.h"

#include <algorithm>
#include <cstring>

namespace fw {

Image UpsideDown(Image image) {
    for (int y = 0; y < image.height / 2; ++y)
        std::swap_ranges(&image.At(0, y), &image.At(0, y) + image.width, &image.At(0, image.height - 1 - y));
    return image;
}

std::vector<std::uint8_t> Halved(const std::uint8_t* bytes, Vec2i size, int channels) {
    const Vec2i half = glm::max(size / 2, 1);
    // Along a side of one pixel the step is 0, which reads the same pixel twice instead of leaving
    // the picture.
    const int right = size.x > 1 ? channels : 0;
    const int below = size.y > 1 ? size.x * channels : 0;
    std::vector<std::uint8_t> halved(static_cast<std::size_t>(half.x) * half.y * channels);
    std::uint8_t* out = halved.data();
    for (int y = 0; y < half.y; ++y) {
        // Rows are taken in pairs, so an odd last row or column is left out: 5 by 5 becomes 2 by
        // 2.
        const std::uint8_t* in = bytes + static_cast<std::ptrdiff_t>(2 * y) * below;
        for (int x = 0; x < half.x; ++x, in += right)
            for (int c = 0; c < channels; ++c, ++in)
                *out++ = (in[0] + in[right] + in[below] + in[below + right] + 2) / 4;
    }
    return halved;
}

Image Halved(const Image& image) {
    const std::vector<std::uint8_t> bytes = Halved(reinterpret_cast<const std::uint8_t*>(image.pixels.data()),
                                                   {image.width, image.height}, sizeof(Color32));
    // Must round as the byte form does, or the copy below would not fit.
    Image half(std::max(image.width / 2, 1), std::max(image.height / 2, 1));
    std::memcpy(half.pixels.data(), bytes.data(), bytes.size());
    return half;
}

Image Unpremultiplied(Image image) {
    for (Color32& pixel : image.pixels)
        if (pixel.a > 0) pixel = Pack(Unpack(pixel).Shaded(255.0 / pixel.a));
    return image;
}

}  // namespace fw
