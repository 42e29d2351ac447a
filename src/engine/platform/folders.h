#pragma once

#include <filesystem>
#include <string_view>

namespace fw {

// Where the desktop keeps an app's own files, and its settings.
std::filesystem::path UserDataFolder(std::string_view app);
std::filesystem::path UserConfigFolder(std::string_view app);
std::filesystem::path UserPicturesFolder();

// A new, empty folder that goes with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace fw
