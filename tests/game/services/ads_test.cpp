/*
 * Runs the whole app on a temporary data folder and checks ads, sharing rewards, analytics,
 * achievements and gallery pictures. The tests call the service wrappers directly or return to the
 * menu, then look at scene objects, the profile, recent log lines or files in the folder.
 */
#include <gmock/gmock.h>

#include "app/app.h"
#include "engine/core/data_file.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/folders.h"
#include "engine/render/image.h"
#include "engine/scene/scene.h"
#include "game/profile/level.h"
#include "game/services/achievements_wrapper.h"
#include "game/services/gallery.h"
#include "game/services/plugins_wrapper.h"
#include "game/services/service_settings.h"

namespace fw {
namespace {

struct ServicesTest : testing::Test {
    void ComeBackToMenu() {
        // Asks for ads anew on each return, because the menu clears this flag when it shows them.
        Level::showads = true;
        The<Scenes>().Load("MainMenu");
        app.engine.RunFor(0.1);
    }

    // Declared before the app, so the folder is still there while the app shuts down.
    TemporaryFolder folder;
    App app{{.data_dir = folder.Path()}};
};

TEST_F(ServicesTest, AdsNeedAnIdAndStayAwayFromAController) {
    ComeBackToMenu();
    EXPECT_FALSE(FindObject("Ad"));
    // Without ids no ad is made and the request stays pending. Once ids are set, the same visit
    // uses it up.
    EXPECT_TRUE(Level::showads);

    for (const char* id : {"ads.banner_ad_id", "ads.interstitial_ad_id"}) The<ServiceSettings>().Set(id, "test");
    ComeBackToMenu();
    EXPECT_TRUE(FindObject("bottom_banner") && FindObject("interstitial"));
    EXPECT_FALSE(Level::showads || PluginsWrapper::ShowFullAd());
    PluginsWrapper::CreateGameplayBanner(true);
    EXPECT_TRUE(FindObject("top_banner") && !FindObject("bottom_banner"));

    The<ServiceSettings>().Set("ads.video_game_id", "test");
    // A connected controller keeps ads off the menu even though all ids are set, but a rewarded
    // video that is asked for still plays. It is there after 4 seconds and gone after 6.
    The<Input>().Post(input_event::Controllers{{"pad"}});
    ComeBackToMenu();
    EXPECT_FALSE(FindObject("Ad"));
    PluginsWrapper::ShowRewardedVideo();
    app.engine.RunFor(4);
    EXPECT_TRUE(FindObject("Ad/video"));
    app.engine.RunFor(2);
    EXPECT_FALSE(FindObject("Ad"));
    EXPECT_THAT(RecentLogLines(), testing::Contains("Video completed - Offer a reward to the player"));
}

TEST_F(ServicesTest, OnlyTheFirstShareIsPaidAndASignInIsKept) {
    Level::SetMoney(100);
    PluginsWrapper::OnShareSucceeded("post");
    PluginsWrapper::OnShareSucceeded("post");
    // The first share pays 20, the second nothing: 100 becomes 120.
    EXPECT_EQ(Level::GetMoney(), 120);
    EXPECT_TRUE(Level::GetFbShared());
    EXPECT_THAT(RecentLogLines(), testing::Contains("shareDialogSucceededEvent: post"));

    PluginsWrapper::OnSocialLoginSucceeded();
    EXPECT_TRUE(Level::GetFbLogin());
}

TEST_F(ServicesTest, AnalyticsAndAchievementsAreWrittenOnce) {
    for (int visit = 0; visit < 2; ++visit) {
        ComeBackToMenu();
        AchievementsWrapper::UnlockAchievement(AchievementsWrapper::IdOfTier(2));
    }
    AchievementsWrapper::UnlockAchievement("delivered_101");
    // The whole file is compared, so a second line from the second visit would fail here.
    EXPECT_EQ(ReadWholeFile(folder.Path() / "analytics.txt"),
              "device_range cpufreq=2000 cpus=8 devicerange=0 gpuram=0 ram=4096\n");
    EXPECT_EQ(AchievementsWrapper::ShowAchievements(), (std::vector<std::string>{"delivered_6", "delivered_101"}));
}

TEST_F(ServicesTest, AGalleryPictureStaysInItsFolderReplacesNoneAndFailsAloud) {
    setenv("XDG_PICTURES_DIR", folder.Path().c_str(), 1);
    // Both dots and the slash become underscores, which keeps the name inside the folder. The
    // second picture gets " 2" instead of overwriting the first.
    EXPECT_EQ(SaveImageToGallery(Image(2, 2), "../Alps"), folder.Path() / "___Alps.png");
    EXPECT_EQ(SaveImageToGallery(Image(2, 2), "../Alps"), folder.Path() / "___Alps 2.png");
    // The caller learns that it failed, and why.
    setenv("XDG_PICTURES_DIR", (folder.Path() / "___Alps.png" / "Pictures").c_str(), 1);
    // The path now leads through ___Alps.png, which is a regular file, so no folder can exist
    // below it.
    EXPECT_ANY_THROW(SaveImageToGallery(Image(2, 2), "Alps"));
}

}  // namespace
}  // namespace fw
