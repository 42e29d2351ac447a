#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gpu_copy.h"
#include "engine/render/image.h"

namespace fw {

enum class TextureFormat {
    kColor,
    kCoverage,       // one byte a pixel: the opacity of white
    kDistanceField,  // one byte a pixel: above 128 lies inside a white shape, which stays sharp at any size
};

enum class TextureWrap { kRepeat, kClamp };

// A picture to draw with. (0, 0) is its top left corner. It is filtered smoothly, with smaller copies for distance.
class Texture : public GpuAsset {
public:
    explicit Texture(Image image, TextureWrap wrap = TextureWrap::kRepeat);
    // A blank texture of one byte a pixel: fill it through EditBytes.
    Texture(int width, int height, TextureFormat format);
    virtual ~Texture() = default;

    bool mipmapped = true;      // worth switching off for one that changes often and is never seen small
    bool keeps_pixels = false;  // of a colour texture that is still to be read once it has been drawn

    int Width() const { return size_.x; }
    int Height() const { return size_.y; }
    Vec2i Size() const { return size_; }
    TextureFormat Format() const { return format_; }
    TextureWrap Wrap() const { return wrap_; }
    virtual bool IsRenderTarget() const { return false; }

    // Of a colour texture; empty for any other.
    const Image& Pixels() const { return image_; }
    void SetPixels(Image image);
    // The renderer calls it once the graphics card has them.
    void ForgetPixels() const;
    // Of a texture of one byte a pixel, top row first.
    std::span<const std::uint8_t> Bytes() const { return bytes_; }
    std::span<std::uint8_t> EditBytes();

protected:
    explicit Texture(Vec2i size) : size_(size) {}

private:
    Vec2i size_;
    TextureFormat format_ = TextureFormat::kColor;
    TextureWrap wrap_ = TextureWrap::kClamp;
    mutable Image image_;
    std::vector<std::uint8_t> bytes_;
};

// What a camera draws into. It keeps its last picture, and is black before the first.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height) : Texture(Vec2i{width, height}) { mipmapped = false; }

    bool IsRenderTarget() const override { return true; }
};

// The surroundings of a point, for reflections. The faces lie towards +x, -x, +y, -y, +z and -z.
class CubeMap : public GpuAsset {
public:
    static constexpr int kFaceCount = 6;
    static constexpr int kAllFaces = 63;

    // Black until Camera::RenderToCubeMap fills it.
    explicit CubeMap(int size) : size_(size) {}
    // Painted by a function from a unit direction to a Color.
    template <typename Paint>
    CubeMap(int size, Paint&& paint) : size_(size) {
        for (int face = 0; face < kFaceCount; ++face) {
            faces_[face] = Image(size, size);
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) faces_[face].At(x, y) = Pack(paint(DirectionOf(face, x, y)));
        }
    }

    int Size() const { return size_; }
    const Image& Face(int face) const { return faces_[face]; }
    // Of a camera that sees this face.
    static Quat FaceRotation(int face);

private:
    Vec3 DirectionOf(int face, int x, int y) const;

    int size_;
    std::array<Image, kFaceCount> faces_;
};

}  // namespace fw
