#pragma once

#include <filesystem>
#include <optional>

namespace fw {

struct Image;

// Writes "screenshotN.png" with the first free N from the profile's running number on, and counts it. A photo that
// cannot be written gives nothing, and is not counted.
std::optional<std::filesystem::path> SavePhoto(const Image& photo, const std::filesystem::path& folder);

}  // namespace fw
