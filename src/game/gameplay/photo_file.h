#pragma once

#include <filesystem>
#include <memory>
#include <optional>

namespace fw {

struct Image;
class Texture;

// Writes "screenshotN.png" with the first free N from the profile's running number on, and counts it. A photo that
// cannot be written gives nothing, and is not counted.
std::optional<std::filesystem::path> SavePhoto(const Image& photo, const std::filesystem::path& folder);

// A copy of another size, in the same format, each pixel blended from the four of the source nearest to it.
std::shared_ptr<Texture> ScaleTexture(const Texture& source, int targetWidth, int targetHeight);

}  // namespace fw
