#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace fw {

struct Image;

// Writes a PNG named after the title into the user's Pictures folder, and never over another file. Returns where,
// or nothing when it cannot be written.
std::optional<std::filesystem::path> SaveImageToGallery(const Image& image, std::string_view title);

}  // namespace fw
