/*
 * Works out a user's folders from the XDG variables, with a fallback below HOME, and ties a
 * temporary folder's life to an object.
 */
#include "engine/platform/folders.h"

#include <cstdlib>
#include <fstream>

#include "engine/core/error.h"

namespace fw {
namespace {

std::filesystem::path XdgFolder(const char* variable, const char* below_home) {
    const char* chosen = std::getenv(variable);
    // A value that is not an absolute path counts as unset, and the fallback is used.
    if (chosen && *chosen == '/') return chosen;
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw Error("HOME is not set: name a folder with --data-dir");
    return std::filesystem::path(home) / below_home;
}

}  // namespace

std::filesystem::path UserDataFolder(std::string_view app) { return XdgFolder("XDG_DATA_HOME", ".local/share") / app; }

std::filesystem::path UserConfigFolder(std::string_view app) { return XdgFolder("XDG_CONFIG_HOME", ".config") / app; }

std::filesystem::path UserPicturesFolder() {
    constexpr std::string_view kEntry = "XDG_PICTURES_DIR=\"", kHome = "$HOME/";
    std::string folder = "Pictures";
    std::ifstream desktop_folders(UserConfigFolder("user-dirs.dirs"));
    for (std::string line; std::getline(desktop_folders, line);)
        if (line.starts_with(kEntry)) folder = line.substr(kEntry.size(), line.rfind('"') - kEntry.size());
    if (folder.starts_with(kHome)) folder.erase(0, kHome.size());
    // An entry of $HOME/Bilder has become Bilder by now and goes below HOME again. An absolute
    // folder stays whole, since joining a path to an absolute one drops the left side.
    return XdgFolder("XDG_PICTURES_DIR", folder.c_str());
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "fifthwheel-XXXXXX";
    // mkdtemp writes the name it chose over the X's, so the pattern then holds the real path.
    if (!mkdtemp(pattern.data())) throw Error("{}: cannot be made", pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Takes a failed removal, which would otherwise throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace fw
