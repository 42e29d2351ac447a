/*
 * Holds a texture's pixels in main memory, as a colour image or as one byte a pixel, and works out
 * which way each pixel of a cube map looks.
 */
#include "engine/render/texture.h"

namespace fw {

Texture::Texture(Image image, TextureWrap wrap)
    : size_(image.width, image.height), wrap_(wrap), image_(std::move(image)) {}

Texture::Texture(int width, int height, TextureFormat format)
    : size_(width, height), format_(format), bytes_(static_cast<std::size_t>(width) * height) {}

void Texture::SetPixels(Image image) {
    size_ = {image.width, image.height};
    image_ = std::move(image);
    MarkEdited();
}

void Texture::ForgetPixels() const {
    if (!keeps_pixels) image_ = {};
}

// The mark is set before the caller writes, so call this again for later changes instead of
// keeping the span.
std::span<std::uint8_t> Texture::EditBytes() {
    MarkEdited();
    return bytes_;
}

Quat CubeMap::FaceRotation(int face) {
    static const Quat kRotations[kFaceCount] = {Yaw(90), Yaw(-90), Euler(-90, 0, 0), Euler(90, 0, 0), Yaw(0), Yaw(180)};
    return kRotations[face];
}

Vec3 CubeMap::DirectionOf(int face, int x, int y) const {
    // Aims at pixel centres: with a size of 2, x = 0 gives -0.5 and x = 1 gives 0.5.
    const Vec2 across = (Vec2{x, y} + 0.5) * 2 / size_ - 1.0;
    return FaceRotation(face) * Normalized(Vec3{across.x, -across.y, 1});
}

}  // namespace fw
