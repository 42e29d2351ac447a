/*
 * Runs the room and cloud servers inside the game's own process, starting each when its address is
 * first asked for and keeping it in a member from then on.
 */
#include "app/in_process_servers.h"

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "game/services/local_servers.h"
#include "server/cloud_server.h"
#include "server/room_server.h"

namespace fw {
namespace {

class InProcessServers : public LocalServers {
    Address Rooms() override {
        Address address{.port = rooms::kUsualPort};
        try {
            if (!rooms_) rooms_.emplace(address);
        } catch (const Error&) {
            LogInfo("Another program on this machine serves the rooms");
        }
        // Returned even when the port is taken, so that the game joins the rooms already served
        // there; rooms_ then stays empty and the next call tries again.
        return address;
    }

    // Each game serves its own copies, so that they stay in its own folder whichever window opened first.
    std::string CloudUrl() override {
        const std::filesystem::path& folder = The<Device>().user_folder;
        if (folder.empty()) throw Error("This game keeps no files");
        if (!cloud_) cloud_.emplace(CloudServerOptions{.database = folder / "cloud.db"});
        return fmt::format("http://{}:{}", kLoopbackHost, cloud_->Port());
    }

    std::optional<RoomServer> rooms_;
    std::optional<CloudServer> cloud_;
};

}  // namespace

void ProvideLocalServers() { Provide<LocalServers, InProcessServers>(); }

}  // namespace fw
