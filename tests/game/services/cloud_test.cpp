/*
 * Tests cloud saving against a real server process. CloudSave works from inside the app, while Ask
 * sends requests of its own to see what the server holds for a key. The profile is turned into
 * named text values, uploaded, and read back into the store. Both sides keep their files in
 * temporary folders, so a server can be stopped and started again on the same database.
 */
#include <gmock/gmock.h>

#include "app/app.h"
#include "engine/core/data_file.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/net/http.h"
#include "engine/platform/folders.h"
#include "engine/scene/object.h"
#include "engine/store/store.h"
#include "engine/ui/label.h"
#include "engine/ui/localization.h"
#include "game/gameplay/career/fatigue.h"
#include "game/profile/level.h"
#include "game/services/cloud_save.h"
#include "game/services/cloud_user_data.h"
#include "game/services/service_settings.h"
#include "support/child_process.h"
#include "support/wall_clock.h"

namespace fw {
namespace {

using testing::HasSubstr;
using testing::Not;

struct CloudTest : testing::Test {
    // Starts one operation and runs frames until it is over, since the answer is handled while the
    // app runs.
    void Do(void (CloudSave::*operation)()) {
        The<ServiceSettings>().Set("cloud.server", server->cloud_url);
        (cloud.*operation)();
        ASSERT_TRUE(RunUntil(app.engine, [&] { return !cloud.IsBusy(); }));
    }

    HttpAnswer Ask(const std::string& key, const std::string& upload = "") const {
        return Download({.url = server->cloud_url + cloud::kPath, .json_body = upload, .bearer_token = key}).Answer();
    }

    TemporaryFolder server_folder, player_folder;
    // Optional, so that a test can end the server or put a new one in its place.
    std::optional<ServerProcess> server{server_folder.Path()};
    App app{{.data_dir = player_folder.Path()}};
    CloudSave& cloud = NewObject("cloud").Add<CloudSave>();
    const std::string some_key = std::string(64, 'a');
};

TEST_F(CloudTest, ACareerComesBackAfterAWipeInTheRegionWhereItStood) {
    Do(&CloudSave::LoadFromCloud);
    EXPECT_FALSE(Level::GetSavedOnce());

    // Quarters and halves are exact in binary, so the position can be compared for equality after
    // its trip through text.
    const Vec3 stockholm{3350.25, 0.5, 8810};
    Level::SetMoney(123456);
    Level::SetGold(40);
    Level::SetPurchasedVehicle(19, true);
    Level::SetFuel(3, 700.5);
    Level::SetVehicleWheels(3, 5);
    Level::SetVehiclePos(stockholm);
    const CloudUserData before = CloudUserDataOfProfile();
    EXPECT_THAT(before.at("truckstats"), HasSubstr(",700.5,1,0,0,-1,-1,-1,-1,-1,5,"));
    Do(&CloudSave::SaveToCloud);
    // This empties the store but not player.key, which is a file of its own, so the same copy can
    // still be opened.
    The<Store>().DeleteAll();
    Do(&CloudSave::LoadFromCloud);

    EXPECT_EQ(CloudUserDataOfProfile(), before);
    EXPECT_EQ(Level::GetVehiclePos(), stockholm);
    // The test sets no map. The load finds the region from the position.
    EXPECT_EQ(Level::GetMapName(), "Harta_05");
    EXPECT_EQ(Level::GetFatigue(), Fatigue::kRested) << "the copy holds no fatigue, and a wiped profile has none left";
    EXPECT_TRUE(Level::GetSavedOnce() && Level::GetUpdateSync());
}

TEST_F(CloudTest, TheKeyIsSecretAndOpensOnlyItsOwnCopy) {
    Do(&CloudSave::SaveToCloud);
    const std::filesystem::path key_file = player_folder.Path() / "player.key";
    const std::string key(Trim(ReadWholeFile(key_file)));
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(key_file).permissions(), perms::owner_read | perms::owner_write);
    EXPECT_THAT(ReadWholeFile(server_folder.Path() / "cloud.db"), Not(HasSubstr(key)));
    EXPECT_THAT(RecentLogLines(), testing::Each(Not(HasSubstr(key))));

    EXPECT_THAT(Ask("").error, HasSubstr("401"));
    EXPECT_THAT(Ask("' OR 1=1", R"({"money":"1"})").error, HasSubstr("401"));
    // A well-formed key that has stored nothing gets an empty record, not an error.
    EXPECT_EQ(Ask(some_key).body, "{}");
    EXPECT_THAT(Ask(some_key, cloud::ToJson({{"money", std::string(5000, '9')}})).error, HasSubstr("400"));
    EXPECT_EQ(Ask(some_key, R"({"money":"1"})").error, "");
    // The upload under the other key set its money to 1. This copy must still say 0.
    EXPECT_THAT(Ask(key).body, HasSubstr(R"("money":"0")"));
    // The error must name the protocol: a failed lookup of the host would mean that the request
    // had been tried with the key.
    EXPECT_THAT(Download({.url = "http://example.invalid/", .bearer_token = key}).Answer().error,
                HasSubstr("protocol"));
}

TEST_F(CloudTest, EveryPressIsARequestAndOnlyAFailureIsShown) {
    const ui::Label& status = NewObject("cloud_status").Add<ui::Label>();
    The<ServiceSettings>().Set("cloud.server", server->cloud_url);
    cloud.LoadFromCloud();
    Level::SetMoney(5);
    // No frame has run since the load was started, so this second press comes right behind it and
    // must not be dropped.
    cloud.SaveToCloud();
    ASSERT_TRUE(RunUntil(app.engine, [&] { return !cloud.IsBusy(); }));
    EXPECT_EQ(status.Text(), "");
    const std::string key(Trim(ReadWholeFile(player_folder.Path() / "player.key")));
    EXPECT_THAT(Ask(key).body, HasSubstr(R"("money":"5")"));

    server.reset();
    cloud.SaveToCloud();
    ASSERT_TRUE(RunUntil(app.engine, [&] { return !cloud.IsBusy(); }));
    EXPECT_EQ(status.Text(), Localize("CloudFailed"));
}

TEST_F(CloudTest, ADamagedCopyChangesNothing) {
    for (const CloudUserData& damage : {CloudUserData{{"truckstats", "1,2"}},
                                        {{"truckinfo", "1,2,3,4,5,nan"}},
                                        {{"purchasedtrucks", "1,yes"}},
                                        {{"reward", "1,5"}}}) {
        // A valid amount goes along with each damaged field. It must not be written either, so a
        // copy is taken whole or not at all.
        CloudUserData data = damage;
        data["money"] = "5";
        EXPECT_FALSE(WriteToProfile(data));
        EXPECT_EQ(Level::GetMoney(), 0);
    }
}

TEST_F(CloudTest, AServerKilledInMidWriteKeepsAllItAcknowledged) {
    int acknowledged = 0;
    for (int round = 1; round <= 6; ++round) {
        // Uploads the next number at both ends of a record with 4000 characters between them, so
        // that a half-written one would show.
        const auto upload = [&] {
            const std::string count = std::to_string(acknowledged + 1);
            return Ask(
                some_key,
                cloud::ToJson({{"first", count}, {"padding", std::string(4000, count.back())}, {"last", count}}));
        };
        ASSERT_EQ(upload().error, "");
        std::thread killer([&] {
            // The kill comes after 7 ms in the first round and 42 ms in the sixth, to hit
            // different moments of a write.
            std::this_thread::sleep_for(std::chrono::milliseconds(7 * round));
            server->Stop(SIGKILL);
        });
        // Counts the uploads that were answered without error. The first one, checked above, is
        // counted on entry.
        do ++acknowledged;
        while (upload().error.empty());
        // The thread uses the server object, so it has to end before that object is replaced.
        killer.join();

        server.emplace(server_folder.Path());
        cloud::Values kept = cloud::FromJson(Ask(some_key).body).value();
        EXPECT_EQ(kept["first"], kept["last"]);
        // May be one more than was acknowledged: after 12 answers, number 13 can be stored and its
        // answer lost with the server.
        EXPECT_GE(std::stoi(kept["first"]), acknowledged);
    }
}

}  // namespace
}  // namespace fw
