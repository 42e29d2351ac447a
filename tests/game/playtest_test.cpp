#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/platform/folders.h"
#include "support/child_process.h"

namespace fw {
namespace {

struct Played {
    int exit_code;
    std::string log;
};

// Plays a script in its own folder, where it writes what it writes.
Played Play(const std::filesystem::path& folder, const std::string& script, std::vector<std::string> options) {
    std::ofstream(folder / "test.play") << script;
    options.push_back((folder / "test.play").string());
    const std::filesystem::path was = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    ChildProcess playtest("playtest", options);
    std::filesystem::current_path(was);
    Played played{};
    for (std::string line; !(line = playtest.NextLogLine()).empty();) played.log += line;
    played.exit_code = playtest.Wait();
    return played;
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

TEST(PlaytestTest, AFailedLineIsToldEvenWhenItsPictureCannotBeSaved) {
    const TemporaryFolder folder;
    // A folder where the picture would go makes writing it fail.
    std::filesystem::create_directory(folder.Path() / "failure.png");
    const Played played = Play(folder.Path(), "launch game\nexpect speed > 500\n", {"--draw"});
    EXPECT_NE(played.exit_code, 0);
    EXPECT_NE(played.log.find("test.play:2: expect speed > 500"), std::string::npos) << played.log;
    EXPECT_NE(played.log.find("failure.png could not be saved"), std::string::npos) << played.log;
}

// Drawing never changes the game. Here the rig once fell through ground that was only solid when drawn.
TEST(PlaytestTest, TheSameSeedDrivesTheSamePathWithAndWithoutDrawing) {
    const std::string script = R"(career Bruxelles
set mapname "Harta_03"
set vehicle_pos_x -3764.0
set vehicle_pos_y 0.0
set vehicle_pos_z 1252.16
set vehicle_rot_y 180.06
launch game
empty_roads
trace path.txt
drive point_warehouse
)";
    const TemporaryFolder unseen, drawn;
    const Played blind = Play(unseen.Path(), script, {"--seed", "3"});
    const Played seen = Play(drawn.Path(), script, {"--seed", "3", "--draw"});
    ASSERT_EQ(blind.exit_code, 0) << blind.log;
    ASSERT_EQ(seen.exit_code, 0) << seen.log;
    const std::string path = ReadAll(unseen.Path() / "path.txt");
    EXPECT_GT(std::count(path.begin(), path.end(), '\n'), 30);
    EXPECT_EQ(path, ReadAll(drawn.Path() / "path.txt"));
}

}  // namespace
}  // namespace fw
