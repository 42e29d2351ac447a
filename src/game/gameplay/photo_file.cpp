/*
 * Resizes textures and writes photos as numbered PNG files. Scaling works alike for colour and
 * byte textures: Locate finds the two source pixels along each side, Blend mixes the four corners
 * and ToByte rounds the result. Saving takes its first number from the store and moves that on
 * only after the file is written. Both give an empty result for input they cannot use.
 */
#include "game/gameplay/photo_file.h"

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/render/image_file.h"
#include "engine/render/texture.h"
#include "engine/store/store.h"

namespace fw {
namespace {

constexpr std::string_view kCounterKey = "screenshot";

// Where a target pixel falls in the source, along one side: the two pixels around it and the share of the second.
struct Between {
    int first, second;
    double share;
};

// Shrinking 8 pixels to 4, target 1 falls at 1.5, halfway between pixels 1 and 2.
Between Locate(int target, int target_size, int source_size) {
    const double at = (static_cast<double>(target) / target_size) * source_size - 0.5;
    const int first = std::clamp(static_cast<int>(std::floor(at)), 0, source_size - 1);
    // Target 0 of the same example falls at -0.5, before the first pixel. Its share is forced to
    // 0, or half of pixel 1 would be mixed in.
    return {first, std::min(first + 1, source_size - 1), Clamp01(at - std::floor(at)) * (at >= 0)};
}

// Blends the four values that `read` gives for the corners.
template <typename Read>
double Blend(const Between& x, const Between& y, Read read) {
    const double top = Lerp(read(x.first, y.first), read(x.second, y.first), x.share);
    const double bottom = Lerp(read(x.first, y.second), read(x.second, y.second), x.share);
    return Lerp(top, bottom, y.share);
}

std::uint8_t ToByte(double value) { return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L)); }

}  // namespace

std::shared_ptr<Texture> ScaleTexture(const Texture& source, int targetWidth, int targetHeight) {
    const Vec2i from = source.Size();
    if (targetWidth <= 0 || targetHeight <= 0 || from.x <= 0 || from.y <= 0) return nullptr;

    if (source.Format() == TextureFormat::kColor) {
        const Image& pixels = source.Pixels();
        if (pixels.pixels.empty()) return nullptr;
        Image scaled(targetWidth, targetHeight);
        for (int y = 0; y < targetHeight; ++y) {
            for (int x = 0; x < targetWidth; ++x) {
                const Between across = Locate(x, targetWidth, from.x), down = Locate(y, targetHeight, from.y);
                const auto channel = [&](std::uint8_t Color32::*c) {
                    return ToByte(Blend(across, down, [&](int sx, int sy) { return pixels.At(sx, sy).*c; }));
                };
                scaled.At(x, y) = {channel(&Color32::r), channel(&Color32::g), channel(&Color32::b),
                                   channel(&Color32::a)};
            }
        }
        return std::make_shared<Texture>(std::move(scaled), source.Wrap());
    }

    // Formats other than kColor are read as one byte a pixel, in rows without gaps.
    const auto bytes = source.Bytes();
    if (bytes.empty()) return nullptr;
    auto scaled = std::make_shared<Texture>(targetWidth, targetHeight, source.Format());
    const auto into = scaled->EditBytes();
    for (int y = 0; y < targetHeight; ++y) {
        for (int x = 0; x < targetWidth; ++x) {
            const Between across = Locate(x, targetWidth, from.x), down = Locate(y, targetHeight, from.y);
            into[static_cast<std::size_t>(y) * targetWidth + x] = ToByte(
                Blend(across, down, [&](int sx, int sy) { return bytes[static_cast<std::size_t>(sy) * from.x + sx]; }));
        }
    }
    return scaled;
}

std::optional<std::filesystem::path> SavePhoto(const Image& photo, const std::filesystem::path& folder) {
    if (folder.empty()) return std::nullopt;
    const auto file_of = [&](unsigned number) { return folder / fmt::format("screenshot{}.png", number); };

    // A negative count starts at 0. Numbers below the count are not tried, so gaps left by deleted
    // photos are not filled.
    unsigned number = std::max(The<Store>().GetInt(kCounterKey), 0);
    // With a count of 3 and files 3 and 4 present, this stops at 5, and 6 is stored. If the folder
    // cannot be read, `exists` gives false and the loop ends, leaving it to the write to fail.
    for (std::error_code unreadable; std::filesystem::exists(file_of(number), unreadable);) ++number;
    try {
        WritePng(photo, file_of(number));
    } catch (const Error& error) {
        LogError("{}", error.what());
        return std::nullopt;
    }
    The<Store>().SetInt(kCounterKey, static_cast<int>(number + 1));
    return file_of(number);
}

}  // namespace fw
