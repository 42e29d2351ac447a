/*
 * Checks the rules of the career, the sky, colours and photo scaling as plain functions, without
 * starting the game. Most tests are tables with values on both sides of a threshold, so a changed
 * comparison shows up as well as a changed number. Fatigue is the exception with state of its own
 * and is ticked second by second.
 */
#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "engine/render/texture.h"
#include "game/gameplay/career/career_rules.h"
#include "game/gameplay/career/fatigue.h"
#include "game/gameplay/career/police_verdict.h"
#include "game/gameplay/climate.h"
#include "game/gameplay/main_gameplay.h"
#include "game/gameplay/photo_file.h"

namespace fw {
namespace {

// The distance bonus grows by 250 only once a mark is passed: 1,000 km still gives 1,450 and
// 1,000.5 km gives 1,700.
TEST(Experience, GrowsWithDistanceCareAndParking) {
    const struct {
        double km;
        bool undamaged, autopark;
        int total;
    } cases[] = {{1000, true, false, 1450},   {1000.5, true, false, 1700}, {1500, true, false, 1700},
                 {1500.5, true, false, 1950}, {400, false, false, 1150},   {400, true, true, 1300}};
    for (const auto& c : cases) EXPECT_EQ(ExperienceFor(c.km, c.undamaged, c.autopark).Total(), c.total) << c.km;
}

TEST(Experience, RaisesOneLevelAtATimeOnceItPassesTheMark) {
    EXPECT_EQ(LevelAfterCheck(1, 3000), 1);
    EXPECT_EQ(LevelAfterCheck(1, 3001), 2);
    // Far more experience than one level needs still raises the level by one per check.
    EXPECT_EQ(LevelAfterCheck(1, 20000), 2);
    EXPECT_DOUBLE_EQ(LevelProgress(2, 4500), 0.5);
}

TEST(Deliveries, EarnAchievementsAndBringOffers) {
    // The pairs sit on either side of the marks: 5 jobs are still tier 1 and 6 are tier 2, 100 are
    // tier 4 and 101 are tier 5.
    const std::pair<int, int> tiers[] = {{1, 0}, {2, 1}, {5, 1}, {6, 2}, {21, 3}, {51, 4}, {100, 4}, {101, 5}};
    for (const auto& [jobs, tier] : tiers) EXPECT_EQ(AchievementTier(jobs), tier) << jobs;

    EXPECT_EQ(OfferAfter(7), JobDoneOffer::kNone);
    EXPECT_EQ(OfferAfter(16), JobDoneOffer::kSecond);
    EXPECT_EQ(OfferAfter(40), JobDoneOffer::kFirst);
}

TEST(PoliceCheck, FinesEachOffenceFromItsThreshold) {
    const struct {
        int damage, rest_percent, fine;
    } cases[] = {{70, 30, 0}, {71, 30, 1000}, {70, 29, 1000}, {71, 29, 2000}};
    for (const auto& c : cases)
        EXPECT_EQ(JudgeAtCheckpoint(c.damage, c.rest_percent).Fine(), c.fine) << c.damage << ", " << c.rest_percent;
}

TEST(Fatigue, YawnsFourTimesOnTheWayToExhaustion) {
    Fatigue fatigue;
    std::vector<int> begins, ends;
    // Ten ticks more than a rested driver has, to show that nothing starts again after exhaustion.
    for (int second = 0; second < Fatigue::kRested + 10; ++second) {
        const Fatigue::Yawn yawn = fatigue.Tick();
        // Read after Tick, so the lists hold the seconds left once the tick has been counted.
        if (yawn == Fatigue::Yawn::kBegins) begins.push_back(fatigue.seconds);
        if (yawn == Fatigue::Yawn::kEnds) ends.push_back(fatigue.seconds);
    }
    EXPECT_EQ(begins, (std::vector{600, 300, 100, 0}));
    // A yawn ends three seconds after it begins, so 600 gives 597. The one at 0 has no end, as no
    // time is left.
    EXPECT_EQ(ends, (std::vector{597, 297, 97}));
    EXPECT_EQ(fatigue.Percent(), 0);
}

TEST(Climate, DimsTheSkyByTheHour) {
    EXPECT_EQ(SkyExposureAt(18.4), 1);
    EXPECT_EQ(SkyExposureAt(18.5), 0.75);
    EXPECT_EQ(SkyExposureAt(24), 0.01);
    // An empty result means that this hour sets no exposure, which is different from an exposure
    // of 0.
    EXPECT_EQ(SkyExposureAt(1), std::nullopt);
    // Dimming and night are separate rules: at 18.5 the sky is already darker but it is not night
    // yet.
    EXPECT_FALSE(IsNightAt(18.5));
    EXPECT_TRUE(IsNightAt(6.9));
}

TEST(Colours, AreSixHexadecimalDigitsOrAnError) {
    EXPECT_EQ(MainGameplay::HexToColor("7D8B9C"), Color::Bytes(0x7D, 0x8B, 0x9C));
    EXPECT_EQ(MainGameplay::HexToColor("673c25"), Color::Bytes(0x67, 0x3C, 0x25));
    // Too short, too long, and three of the right length with a wrong character. The minus sign
    // matters because common number parsers accept it.
    for (const char* bad : {"", "7D8B9", "7D8B9C00", "#7D8B9", "7D8G9C", "-D8B9C"})
        EXPECT_THROW(MainGameplay::HexToColor(bad), Error) << bad;
}

// Each target pixel samples the source at its own share of the width, blending the pixels either side.
TEST(PhotoScaling, BlendsTheNearestPixels) {
    Image source(2, 1, {0, 0, 0, 255});
    source.At(1, 0) = {255, 200, 100, 255};
    // Target pixel x samples the source at x / 4 × 2 - 0.5, held inside the picture. This gives 0,
    // 0, 0.5 and 1, so the third pixel is an even mix and 127.5 rounds up to 128.
    const auto wide = ScaleTexture(Texture(source), 4, 1);
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->Size(), (Vec2i{4, 1}));
    const std::vector<Color32> expected = {{0, 0, 0, 255}, {0, 0, 0, 255}, {128, 100, 50, 255}, {255, 200, 100, 255}};
    EXPECT_EQ(wide->Pixels().pixels, expected);

    Texture mask(2, 2, TextureFormat::kCoverage);
    std::ranges::copy(std::vector<std::uint8_t>{0, 100, 200, 40}, mask.EditBytes().begin());
    const auto wider = ScaleTexture(mask, 4, 2);
    ASSERT_TRUE(wider && wider->Format() == TextureFormat::kCoverage);
    // The second row lies halfway between the source rows, (0, 100) and (200, 40), which mix to
    // (100, 70). Stretched like the first row, that gives 100, 100, 85, 70.
    EXPECT_TRUE(std::ranges::equal(wider->Bytes(), std::vector<std::uint8_t>{0, 0, 50, 100, 100, 100, 85, 70}));
    // A size of zero yields no texture.
    EXPECT_FALSE(ScaleTexture(mask, 0, 3));
}

}  // namespace
}  // namespace fw
