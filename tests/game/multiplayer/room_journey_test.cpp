/*
 * Starts a room server and two playtest processes that each run their own script against it, and
 * passes if both exit with 0.
 */
#include <gtest/gtest.h>

#include "engine/core/data_file.h"
#include "engine/platform/folders.h"
#include "support/child_process.h"

namespace fw {
namespace {

TEST(RoomJourneyTest, TwoGamesMeetChatShareTheNextJobAndPart) {
    const TemporaryFolder folder;
    const ServerProcess server(folder.Path());
    const auto play = [&](const char* script, const char* seed) {
        const std::filesystem::path file = DataFolder() / "../tests/journeys" / script;
        return ChildProcess("playtest", {"--server", server.rooms_address, "--seed", seed, file});
    };
    // With different seeds, they agree on a job only by telling each other.
    ChildProcess host = play("room_host.play", "1");
    ChildProcess guest = play("room_guest.play", "2");

    // Both games are already running here, so waiting for the first doesn't hold up the second. An
    // empty line ends a log.
    for (ChildProcess* game : {&host, &guest}) {
        std::string log;
        for (std::string line; !(line = game->NextLogLine()).empty();) log += line;
        EXPECT_EQ(game->Wait(), 0) << log;
    }
}

}  // namespace
}  // namespace fw
