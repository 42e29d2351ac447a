#include "engine/store/store.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>

#include "engine/core/data_file.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/folders.h"

namespace fw {
namespace {

using namespace std::chrono_literals;

struct StoreTest : testing::Test {
    TemporaryFolder folder;
    const std::filesystem::path profile = folder.Path() / "profile.db";
};

TEST_F(StoreTest, ValuesKeepTheirTypeAcrossARestartAndOneGameHasTheFolder) {
    {
        Store store(folder.Path());
        store.SetInt("gone", 1);
        store.DeleteAll();
        store.SetInt("money", -5);
        store.SetFloat("hour", 12);
        store.SetString("name", "Zoë'; DROP TABLE profile");
        EXPECT_THROW(Store{folder.Path()}, Error);
    }
    const Store store(folder.Path());
    EXPECT_EQ(store.GetInt("gone", 7), 7);
    EXPECT_EQ(store.GetInt("money"), -5);
    EXPECT_EQ(store.GetFloat("hour"), 12);
    EXPECT_EQ(store.GetInt("hour", 7), 7);
    EXPECT_EQ(store.GetString("name"), "Zoë'; DROP TABLE profile");
}

TEST_F(StoreTest, KilledAtAnyMomentItReopensOnAWholeFrame) {
    constexpr int kKeys = 300;
    int newest = 0;
    for (int round = 0; round < 40; ++round) {
        const pid_t game = fork();
        if (game == 0) {
            Engine engine;
            Store& store = Provide<Store>(folder.Path());
            for (int frame = store.GetInt("0") + 1;; ++frame, engine.RunFrame()) {
                if (frame % 3 == 0) store.DeleteAll();
                for (int key = 0; key < kKeys; ++key) store.SetInt(std::to_string(key), frame);
            }
        }
        std::this_thread::sleep_for(round * round * 100us);
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);

        const Store store(folder.Path());
        ASSERT_GE(store.GetInt("0"), newest);
        newest = store.GetInt("0");
        for (int key = 0; key < kKeys; ++key) ASSERT_EQ(store.GetInt(std::to_string(key)), newest) << key;
    }
    EXPECT_GT(newest, 0);
}

TEST_F(StoreTest, ADamagedFileIsSetAsideAndTheLastGoodCopyServes) {
    Store(folder.Path()).SetInt("money", 9000);
    for (const std::string rubbish : {"1", "2"}) {
        std::ofstream(profile) << std::string(5000, rubbish[0]);
        EXPECT_EQ(Store(folder.Path()).GetInt("money"), 9000);
    }
    EXPECT_EQ(ReadWholeFile(folder.Path() / "profile.db.damaged-1"), std::string(5000, '1'));
    EXPECT_EQ(ReadWholeFile(folder.Path() / "profile.db.damaged-2"), std::string(5000, '2'));
}

TEST_F(StoreTest, ADamagedGoodCopyIsMadeAgainBeforeTheGameIsKilled) {
    const auto good_copy = folder.Path() / "profile-good.db";
    Store(folder.Path()).SetInt("money", 9000);
    std::ofstream(good_copy) << std::string(5000, '1');
    const pid_t game = fork();
    if (game == 0) {
        const Store store(folder.Path());
        for (;;) pause();
    }
    const auto written = [&] {
        std::string head(15, 0);
        std::ifstream(good_copy).read(head.data(), std::ssize(head));
        return head == "SQLite format 3" && !std::filesystem::exists(good_copy.string() + "-journal");
    };
    for (int wait = 0; wait < 1000 && !written(); ++wait) std::this_thread::sleep_for(10ms);
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);

    std::ofstream(profile) << std::string(5000, '2');
    EXPECT_EQ(Store(folder.Path()).GetInt("money"), 9000);
}

TEST_F(StoreTest, AFullDiskIsLoggedOnceAndTheWritesLandLater) {
    const auto complaints = [] {
        return std::ranges::count_if(RecentLogLines(),
                                     [](const auto& line) { return line.starts_with("The profile"); });
    };
    const auto limit_files = [](rlim_t bytes) {
        const rlimit limit{bytes, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    Store(folder.Path()).SetInt("money", 1);
    const std::string before = ReadWholeFile(profile);
    std::signal(SIGXFSZ, SIG_IGN);
    {
        Engine engine;
        limit_files(100);
        Store& store = Provide<Store>(folder.Path());
        store.SetInt("money", 2);
        engine.RunFrame();
        while (complaints() == 0) std::this_thread::sleep_for(10ms);
        store.SetInt("gold", 3);
        engine.RunFrame();
        std::this_thread::sleep_for(1200ms);
        const std::string meanwhile = ReadWholeFile(profile);
        limit_files(RLIM_INFINITY);
        EXPECT_EQ(meanwhile, before);
        EXPECT_EQ(complaints(), 1);
    }
    std::filesystem::remove(folder.Path() / "profile-good.db");
    const Store store(folder.Path());
    EXPECT_EQ(store.GetInt("money"), 2);
    EXPECT_EQ(store.GetInt("gold"), 3);
}

}  // namespace
}  // namespace fw
