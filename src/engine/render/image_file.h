#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/image.h"

namespace fw {

inline constexpr int kLongestImageSide = 4096;

// A PNG or JPEG file's bytes, which may come from anywhere. Nothing if they are neither, are damaged, or hold a
// picture with a side beyond kLongestImageSide.
std::optional<Image> DecodeImage(std::string_view bytes);
std::string EncodePng(const Image& image);

// These throw an Error that names the file.
Image ReadImage(const std::filesystem::path& file);
void WritePng(const Image& image, const std::filesystem::path& file);

}  // namespace fw
