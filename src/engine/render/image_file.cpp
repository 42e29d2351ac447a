/*
 * Turns PNG and JPEG bytes into an Image, and an Image into PNG bytes, in memory and through stb.
 * The file functions only add reading and writing around that. Bad input leaves DecodeImage as
 * nothing, and ReadImage makes an Error of it.
 */
#include "engine/render/image_file.h"

#include <climits>
#include <cstring>
#include <fstream>

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/core/data_file.h"
#include "engine/core/error.h"
#include "engine/core/owned.h"

namespace fw {
namespace {

constexpr int kChannels = sizeof(Color32);

bool IsPngOrJpeg(std::string_view bytes) { return bytes.starts_with("\x89PNG") || bytes.starts_with("\xff\xd8\xff"); }

}  // namespace

std::optional<Image> DecodeImage(std::string_view bytes) {
    // stb also takes other formats, which the signature test keeps out, and it counts bytes in an
    // int, so longer input must go before the cast.
    if (!IsPngOrJpeg(bytes) || bytes.size() > INT_MAX) return std::nullopt;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    // This reads just the header, so a picture with too long a side is refused before memory is
    // taken for its pixels.
    if (!stbi_info_from_memory(data, length, &width, &height, nullptr)) return std::nullopt;
    if (width > kLongestImageSide || height > kLongestImageSide) return std::nullopt;

    const Owned<stbi_uc, stbi_image_free> decoded(
        stbi_load_from_memory(data, length, &width, &height, nullptr, kChannels));
    if (!decoded) return std::nullopt;
    Image image(width, height);
    std::memcpy(image.pixels.data(), decoded.get(), image.pixels.size() * kChannels);
    return image;
}

std::string EncodePng(const Image& image) {
    std::string bytes;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
    };
    stbi_write_png_to_func(append, &bytes, image.width, image.height, kChannels, image.pixels.data(), 0);
    return bytes;
}

Image ReadImage(const std::filesystem::path& file) {
    std::optional<Image> image = DecodeImage(ReadWholeFile(file));
    if (!image) throw Error("{} is not a PNG or JPEG picture of a usable size", file.string());
    return std::move(*image);
}

void WritePng(const Image& image, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    out << EncodePng(image);
    // A failed open leaves the stream failed too, so this one test covers opening and writing.
    if (!out.flush()) throw Error("Cannot write {}", file.string());
}

}  // namespace fw
