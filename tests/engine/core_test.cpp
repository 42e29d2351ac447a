/*
 * Checks rotation conventions, number and text helpers, the error messages of the data reader and
 * the turnover of the log file. The tests share no state; each builds what it needs. The log test
 * works on disk: it writes a log into a temporary folder, hands it to SetLogFile and reads back
 * both the new log and the old one.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/core/data_file.h"
#include "engine/core/device.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/number_format.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/platform/folders.h"

namespace fw {
namespace {

TEST(Math, EulerAnglesTurnLeftHandedAndReadBackInAFullCircle) {
    EXPECT_LT(glm::distance(Yaw(90) * kForward, kRight), 1e-9);
    EXPECT_LT(glm::distance(Euler(90, 0, 0) * kForward, -kUp), 1e-9);
    // Angles read back between 0 and 360, so -20 returns as 340 and -100 as 260.
    EXPECT_LT(glm::distance(EulerAngles(Euler(-20, -100, 45)), Vec3(340, 260, 45)), 1e-9);
    // Up and right in equal parts is a yaw of 90 and a pitch of 45 upwards; as positive pitch
    // looks down, that reads 360 - 45 = 315.
    EXPECT_LT(glm::distance(EulerAngles(LookRotation({1, 1, 0})), Vec3(315, 90, 0)), 1e-9);
    EXPECT_EQ(DeltaAngle(350, 10), 20);
}

TEST(NumberFormat, FollowsThePatternAndTheLanguage) {
    Engine engine;
    // A # writes only the digits that are needed, so zero leaves no text, while 00 pads to two
    // digits but cuts nothing off. Rounding comes before grouping: 999.5 becomes 1,000.
    const struct {
        double value;
        const char *pattern, *language, *text;
    } cases[] = {{1234567, "##,###", "en", "1,234,567"},
                 {0, "##,###", "en", ""},
                 {-1400, "##,###", "de", "-1.400"},
                 {-100, "##,###", "en", "-100"},
                 {0.4, "n0", "en", "0"},
                 {999.5, "n0", "en", "1,000"},
                 {7, "00", "en", "07"},
                 {1234, "00", "en", "1234"}};
    for (const auto& c : cases) {
        The<Device>().language = c.language;
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text) << c.value;
    }
}

TEST(Text, BrokenUtf8IsMarkedAndCharactersStayWhole) {
    // Each byte that cannot be decoded gets its own mark: one for the lone c3, whose follower (
    // survives, two for the overlong c0 80 and two for the euro sign cut short.
    EXPECT_EQ(DecodeUtf8("a\xc3(\xc0\x80€\xe2\x82"), U"a\ufffd(\ufffd\ufffd€\ufffd\ufffd");
    EXPECT_EQ(FirstCharacters("Zoë🚚x", 4), "Zoë🚚");
    EXPECT_EQ(ToUpper("Straße à bétail"), "STRASSE À BÉTAIL");
}

TEST(DataFile, AFaultNamesTheFileTheLineAndTheKey) {
    using testing::HasSubstr, testing::ThrowsMessage;
    const DataNode truck = DataNode::Parse("name: Alba\nmass: heavy\n", "trucks.yaml");
    EXPECT_THAT([&] { truck.Get<double>("mass"); }, ThrowsMessage<Error>(HasSubstr("trucks.yaml:2: mass: expected a")));
    EXPECT_THAT([&] { truck["price"]; }, ThrowsMessage<Error>(HasSubstr("\"price\" is missing")));
    EXPECT_THAT([] { DataNode::Parse("a: [1,\n", "bad.yaml"); }, ThrowsMessage<Error>(HasSubstr("bad.yaml:2:")));
    EXPECT_THROW(DataNode::Read(DataFolder()), Error) << "a folder is no empty file";
}

TEST(Log, TheLastRunsLogStaysBesideTheNewOneAndOnlyItsEndIfItIsLong) {
    const TemporaryFolder folder;
    const auto log = folder.Path() / "log.txt", old = folder.Path() / "log.old.txt";
    std::ofstream(log) << "09:12:44.187 error: The profile cannot be saved for now: disk full\n";
    SetLogFile(log);
    LogInfo("A run after the full disk");
    EXPECT_THAT(ReadWholeFile(old), testing::HasSubstr("disk full"));
    EXPECT_THAT(ReadWholeFile(log), testing::Not(testing::HasSubstr("disk full")));
    EXPECT_THAT(ReadWholeFile(log), testing::HasSubstr("A run after the full disk"));

    {
        std::ofstream long_log(log);
        // About 2.6 million bytes, well over the 1 MiB that the old log may keep.
        for (int line = 0; line < 60000; ++line) long_log << "12:00:00.000 info: line " << line << " of a long run\n";
    }
    SetLogFile(log);
    const std::string kept = ReadWholeFile(old);
    EXPECT_LE(kept.size(), 1U << 20);
    EXPECT_GT(kept.size(), 1U << 19);
    // The cut falls between lines, so the kept part begins with a whole one.
    EXPECT_TRUE(kept.starts_with("12:00:00.000 info: line ")) << kept.substr(0, 40);
    EXPECT_TRUE(kept.ends_with("line 59999 of a long run\n"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "log.old.txt.part"));
}

}  // namespace
}  // namespace fw
