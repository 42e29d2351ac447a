#pragma once

#include <filesystem>
#include <string_view>

namespace fw {

struct Image;

// Writes a PNG named after the title into the user's Pictures folder, and never over another file. Returns where.
// A picture that cannot be written throws, with the reason.
std::filesystem::path SaveImageToGallery(const Image& image, std::string_view title);

}  // namespace fw
