#include <gmock/gmock.h>

#include "engine/core/data_file.h"
#include "engine/core/device.h"
#include "engine/core/error.h"
#include "engine/core/number_format.h"
#include "engine/core/text.h"
#include "engine/engine.h"

namespace fw {
namespace {

TEST(Math, EulerAnglesTurnLeftHandedAndReadBackInAFullCircle) {
    EXPECT_LT(glm::distance(Yaw(90) * kForward, kRight), 1e-9);
    EXPECT_LT(glm::distance(Euler(90, 0, 0) * kForward, -kUp), 1e-9);
    EXPECT_LT(glm::distance(EulerAngles(Euler(-20, -100, 45)), Vec3(340, 260, 45)), 1e-9);
    EXPECT_LT(glm::distance(EulerAngles(LookRotation({1, 1, 0})), Vec3(315, 90, 0)), 1e-9);
    EXPECT_EQ(DeltaAngle(350, 10), 20);
}

TEST(NumberFormat, FollowsThePatternAndTheLanguage) {
    Engine engine;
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

}  // namespace
}  // namespace fw
