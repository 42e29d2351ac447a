/*
 * Saves an image as a PNG in the user's pictures folder, under a cleaned and unused name.
 */
#include "game/services/gallery.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/platform/folders.h"
#include "engine/render/image_file.h"

namespace fw {

std::filesystem::path SaveImageToGallery(const Image& image, std::string_view title) {
    // A title is only ever a name, never a path.
    std::string name(title);
    // Turns "a/b.c" into "a_b_c", so a title cannot name another folder or extension.
    std::ranges::replace_if(
        name, [](char c) { return c == '/' || c == '.' || c == '\0'; }, '_');
    const std::filesystem::path folder = UserPicturesFolder();
    std::filesystem::create_directories(folder);
    std::filesystem::path file = folder / (name + ".png");
    // Numbering starts at 2: if "Road.png" exists, "Road 2.png" is tried next.
    for (int copy = 2; std::filesystem::exists(file); ++copy) file = folder / fmt::format("{} {}.png", name, copy);
    WritePng(image, file);
    return file;
}

}  // namespace fw
