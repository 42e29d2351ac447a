#include "engine/render/image_filters.h"

#include <algorithm>

namespace fw {

Image UpsideDown(Image image) {
    for (int y = 0; y < image.height / 2; ++y)
        std::swap_ranges(&image.At(0, y), &image.At(0, y) + image.width, &image.At(0, image.height - 1 - y));
    return image;
}

Image Halved(const Image& image) {
    Image half(image.width / 2, image.height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const Color32* upper = &image.At(2 * x, 2 * y);
            const Color32* lower = upper + image.width;
            for (const auto channel : {&Color32::r, &Color32::g, &Color32::b, &Color32::a})
                half.At(x, y).*channel =
                    (upper[0].*channel + upper[1].*channel + lower[0].*channel + lower[1].*channel + 2) / 4;
        }
    }
    return half;
}

Image Unpremultiplied(Image image) {
    for (Color32& pixel : image.pixels)
        if (pixel.a > 0) pixel = Pack(Unpack(pixel).Shaded(255.0 / pixel.a));
    return image;
}

}  // namespace fw
