// A disk of the profile's own: `disk small` before the launch puts the profile on a small one, `disk full` fills it
// up while the game runs, and `disk freed` makes room again.
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "playtest/commands.h"

namespace fw::playtest {
namespace {

constexpr int kSkipped = 77;  // as the test runner knows it
constexpr const char* kSize = "size=8m";

struct SmallDisk {
    std::filesystem::path mount_point;

    // Once the game has closed, with the end of the program.
    ~SmallDisk() {
        if (mount_point.empty()) return;
        umount2(mount_point.c_str(), MNT_DETACH);
        std::error_code ignored;
        std::filesystem::remove(mount_point, ignored);
    }
    std::filesystem::path Filler() const { return mount_point / "filler"; }
};

SmallDisk disk;

void Mount(Player& player) {
    if (player.IsLaunched()) throw Error("the disk goes in before the launch");
    std::string pattern = std::filesystem::temp_directory_path() / "fifthwheel-disk-XXXXXX";
    if (!mkdtemp(pattern.data())) throw Error("{}: cannot be made", pattern);
    if (mount("fifthwheel", pattern.c_str(), "tmpfs", 0, kSize) != 0) {
        const std::string reason = std::strerror(errno);
        std::filesystem::remove(pattern);
        fmt::print(stderr, "skipped: a small disk cannot be mounted here ({}); run as root to play this\n", reason);
        std::exit(kSkipped);
    }
    disk.mount_point = pattern;
    player.Options().data_dir = disk.mount_point / "profile";
}

void Fill() {
    if (disk.mount_point.empty()) throw Error("there is no small disk: \"disk small\" comes first");
    std::ofstream filler(disk.Filler(), std::ios::binary | std::ios::app);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), std::ssize(block)) && filler.flush()) {
    }
}

const Command kDisk("disk", [](Player& player, Words& words) {
    const std::string what = words.Take();
    if (what == "small") return Mount(player);
    if (what == "full") return Fill();
    if (what == "freed") {
        std::error_code ignored;
        std::filesystem::remove(disk.Filler(), ignored);
        return;
    }
    throw Error("\"disk {}\": small, full or freed?", what);
});

}  // namespace
}  // namespace fw::playtest
