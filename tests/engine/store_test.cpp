/*
 * Checks that a profile survives restarts, kills, damaged files, a locked folder and a full disk.
 * Most tests write through one Store, let it close or kill the process that holds it, then open
 * another on the same folder and compare what it reads. Tests that need a sudden death fork a
 * child, since SIGKILL runs no destructors and so leaves the disk as it was at that moment. Two
 * files matter throughout: profile.db and the good copy beside it, profile-good.db, which serves
 * when the first is damaged. A folder takes one Store at a time, so the earlier one has to be gone
 * before the next opens.
 */
#include "engine/store/store.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>

#include "engine/core/data_file.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/folders.h"
#include "engine/store/database.h"
#include "engine/store/profile_keeper.h"

namespace fw {
namespace {

using namespace std::chrono_literals;

struct StoreTest : testing::Test {
    TemporaryFolder folder;
    // Built from folder, so it must stay declared after it.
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
        // The first store is still open here, and that alone makes the second one throw.
        EXPECT_THROW(Store{folder.Path()}, Error);
    }
    const Store store(folder.Path());
    EXPECT_EQ(store.GetInt("gone", 7), 7);
    EXPECT_EQ(store.GetInt("money"), -5);
    EXPECT_EQ(store.GetFloat("hour"), 12);
    // A text that is no number reads as the fallback, while the same key still gives its text
    // below.
    EXPECT_EQ(store.GetInt("name", 7), 7);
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
            // Counting goes on from the number found on the disk, so it only grows from round to
            // round; an empty folder reads 0 and starts at 1.
            for (int frame = store.GetInt("0") + 1;; ++frame, engine.RunFrame()) {
                // On these frames the keys vanish before they are set again. Were a frame not
                // stored as a whole, a kill in between would leave keys that read 0.
                if (frame % 3 == 0) store.DeleteAll();
                for (int key = 0; key < kKeys; ++key) store.SetInt(std::to_string(key), frame);
            }
        }
        // The wait grows with the square of the round, from 0 to 39 * 39 * 100 us, about 152 ms,
        // so the kills fall in the start-up as well as in later frames.
        std::this_thread::sleep_for(round * round * 100us);
        kill(game, SIGKILL);
        // The child must be gone before the folder is opened again, or the Store below would find
        // it taken.
        waitpid(game, nullptr, 0);

        const Store store(folder.Path());
        ASSERT_GE(store.GetInt("0"), newest);
        newest = store.GetInt("0");
        // One frame gives all 300 keys the same number, so a single different value means that two
        // frames were mixed.
        for (int key = 0; key < kKeys; ++key) ASSERT_EQ(store.GetInt(std::to_string(key)), newest) << key;
    }
    // Guards against a run in which no child lived long enough to store a frame, where the checks
    // above would compare only zeros.
    EXPECT_GT(newest, 0);
}

TEST_F(StoreTest, ADamagedFileIsSetAsideAndTheLastGoodCopyServes) {
    // The temporary store closes at the end of the statement, which leaves both the profile and
    // its good copy on the disk.
    Store(folder.Path()).SetInt("money", 9000);
    for (const std::string rubbish : {"1", "2"}) {
        // Each round fills the file with its own digit, so the files set aside can be told apart
        // afterwards.
        std::ofstream(profile) << std::string(5000, rubbish[0]);
        const Store store(folder.Path());
        EXPECT_EQ(store.GetInt("money"), 9000);
        EXPECT_EQ(store.Found(), ProfileFound::kFromGoodCopy);
    }
    // Opening after the damage also put the profile right, so the next start finds nothing amiss.
    EXPECT_EQ(Store(folder.Path()).Found(), ProfileFound::kAsKept);
    EXPECT_EQ(ReadWholeFile(folder.Path() / "profile.db.damaged-1"), std::string(5000, '1'));
    EXPECT_EQ(ReadWholeFile(folder.Path() / "profile.db.damaged-2"), std::string(5000, '2'));

    std::ofstream(profile) << std::string(5000, '3');
    std::ofstream(folder.Path() / "profile-good.db") << std::string(5000, '4');
    const Store store(folder.Path());
    EXPECT_EQ(store.Found(), ProfileFound::kBothDamaged);
    EXPECT_EQ(store.GetInt("money"), 0);
    // The numbers run on for each file by itself: the profile is at its third, the good copy at
    // its first.
    EXPECT_EQ(ReadWholeFile(folder.Path() / "profile.db.damaged-3"), std::string(5000, '3'));
    EXPECT_EQ(ReadWholeFile(folder.Path() / "profile-good.db.damaged-1"), std::string(5000, '4'));
}

// A game killed long after its start loses no more than what came after its last save point.
TEST_F(StoreTest, TheGoodCopyFollowsEverySavePoint) {
    // An old amount for the good copy: reading 100 at the end would mean that the save point never
    // reached it.
    Store(folder.Path()).SetInt("money", 100);
    const pid_t game = fork();
    if (game == 0) {
        Store store(folder.Path());
        store.SetInt("money", 9000);
        store.KeepGoodCopy();
        store.WaitUntilWritten(5s);
        // Written to the profile but after the save point, so it is lost with the profile and 9000
        // is what remains.
        store.SetInt("money", 9500);
        store.WaitUntilWritten(5s);
        raise(SIGKILL);
    }
    waitpid(game, nullptr, 0);
    std::ofstream(profile) << std::string(5000, '1');
    EXPECT_EQ(Store(folder.Path()).GetInt("money"), 9000);
}

// Root reads every file, so the game that finds the folder shut plays as nobody.
TEST_F(StoreTest, AProfileThatCannotBeReadIsNeverWrittenOver) {
    {
        Store store(folder.Path());
        store.SetInt("money", 23601);
        store.SetInt("totaljobsdone", 3);
    }
    constexpr uid_t kNobody = 65534;
    // The child gives up root below, so it must own the folder and both files to get at them once
    // the folder opens again. Without root it owns them already.
    if (geteuid() == 0)
        for (const auto& path : {folder.Path(), profile, folder.Path() / "profile-good.db"})
            ASSERT_EQ(chown(path.c_str(), kNobody, kNobody), 0);
    // Two pipes keep the processes in step: the child reports on the first that it has opened its
    // store, and waits on the second until the folder is readable.
    int opened[2];
    int go_on[2];
    ASSERT_EQ(pipe(opened), 0);
    ASSERT_EQ(pipe(go_on), 0);
    chmod(folder.Path().c_str(), 0);
    const pid_t game = fork();
    if (game == 0) {
        // Must come before the store is opened, because root would read the folder in spite of its
        // mode. The child leaves by _exit so that it does not go on to run the parent's tests.
        if (geteuid() == 0 && setuid(kNobody) != 0) _exit(2);
        Engine engine;
        Store& store = Provide<Store>(folder.Path());
        const bool told = store.Found() == ProfileFound::kUnreadable && store.Trouble() == SaveTrouble::kNotStored;
        store.SetInt("money", 10000);  // a new career, in memory
        engine.RunFrame();
        if (write(opened[1], "x", 1) != 1) _exit(3);
        char byte = 0;
        if (read(go_on[0], &byte, 1) != 1) _exit(3);
        // At least 1.2 seconds of frames with the folder open again, time in which a store that
        // took its memory for the truth could write 10000 over the real profile.
        for (int frame = 0; frame < 120; ++frame, std::this_thread::sleep_for(10ms)) engine.RunFrame();
        store.SetInt("money", 10500);
        engine.RunFrame();
        _exit(told && store.GetInt("money") == 10500 ? 0 : 1);
    }
    char byte = 0;
    ASSERT_EQ(read(opened[0], &byte, 1), 1);
    chmod(folder.Path().c_str(), 0755);  // the disk lets the game in again
    ASSERT_EQ(write(go_on[1], "x", 1), 1);
    int status = 0;
    waitpid(game, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the game was not told, or forgot what it played";

    {
        const Store store(folder.Path());
        EXPECT_EQ(store.Found(), ProfileFound::kAsKept);
        EXPECT_EQ(store.GetInt("money"), 23601);
        EXPECT_EQ(store.GetInt("totaljobsdone"), 3);
    }
    // With the profile gone, the amount can only come from the good copy.
    std::filesystem::remove(profile);
    EXPECT_EQ(Store(folder.Path()).GetInt("money"), 23601) << "the good copy was written over";
}

TEST_F(StoreTest, AValueOfAnotherTypeIsConvertedWhenNothingIsLost) {
    Store store;
    store.SetString("money", "23601");
    store.SetFloat("level", 3);
    store.SetInt("hour", 14);
    store.SetFloat("half", 3.5F);
    store.SetString("name", "Kowalski");
    // A whole number, but far above 2147483647, the largest that GetInt can return.
    store.SetString("huge", "1e12");
    // This is 2^24 + 1, the first whole number that a float cannot hold; it would turn into
    // 16777216.
    store.SetInt("exact", 16777217);
    EXPECT_EQ(store.GetInt("money"), 23601);
    EXPECT_EQ(store.GetInt("level"), 3);
    EXPECT_EQ(store.GetFloat("hour"), 14);
    EXPECT_EQ(store.GetFloat("money"), 23601);
    EXPECT_EQ(store.GetString("hour"), "14");
    EXPECT_EQ(store.GetString("half"), "3.5");
    // These would lose something, and read as the fallback, with a line in the log.
    const auto told = [] {
        return std::ranges::count(RecentLogLines(), "The stored half is 3.5, which is no whole number; it reads as -1");
    };
    // The log may already hold such a line from earlier in this process, so only the increase
    // counts.
    const auto told_before = told();
    EXPECT_EQ(store.GetInt("half", -1), -1);
    EXPECT_EQ(store.GetInt("name", -1), -1);
    EXPECT_EQ(store.GetFloat("name", -1), -1);
    EXPECT_EQ(store.GetInt("huge", -1), -1);
    EXPECT_EQ(store.GetFloat("exact", -1), -1);
    EXPECT_EQ(store.GetInt("half", -1), -1);
    EXPECT_EQ(told(), told_before + 1) << "once for the key, however often it is read";
}

// As another build of the game, or a hand with an editor, may have left them.
TEST_F(StoreTest, ANumberTooWideToReadIsToldAndStaysOnTheDisk) {
    {
        Database database(profile);
        database.Run("CREATE TABLE profile (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        // The values sit just past the limits: 2147483648 and -2147483649 miss the int range by
        // one, and 4294967396 is 2^32 + 100, which would wrap to a believable 100. 2^32 itself
        // fits a float exactly, while 1e300 and -1e39 are beyond the float range of about 3.4e38.
        database.Run(
            "INSERT INTO profile VALUES ('money', 2147483648), ('gold', 4294967396), ('level', -2147483649), "
            "('xppoints', 2147483647), ('hour', 4294967296), ('fuel_left_0', 1e300), ('interiorzoom', -1e39)");
    }
    {
        Store store(folder.Path());
        EXPECT_EQ(store.GetInt("money", 10), 10);
        EXPECT_EQ(store.GetInt("gold"), 0);
        EXPECT_EQ(store.GetInt("level", 1), 1);
        EXPECT_EQ(store.GetInt("xppoints"), 2147483647);
        EXPECT_EQ(store.GetFloat("hour"), 4294967296.0F);
        EXPECT_EQ(store.GetString("gold"), "4294967396");
        EXPECT_EQ(store.GetFloat("fuel_left_0", -1), -1);
        EXPECT_EQ(store.GetFloat("interiorzoom", 0.5F), 0.5F);
        EXPECT_EQ(store.GetInt("fuel_left_0", 7), 7);
        EXPECT_THAT(RecentLogLines(),
                    testing::Contains("The stored money is 2147483648, which is no whole number; it reads as 10"));
        // Another key has to be written, and a good copy kept, to show that neither disturbs the
        // values that could not be read.
        store.SetInt("totaljobsdone", 1);
        store.KeepGoodCopy();
        ASSERT_TRUE(store.WaitUntilWritten(5s));
    }
    for (const auto& file : {profile, folder.Path() / "profile-good.db"}) {
        std::map<std::string, std::string> kept;
        // The type is put before the value, so a number stored back as text or as a real would
        // show.
        Database(file).Run(
            "SELECT key, typeof(value) || ' ' || CAST(value AS TEXT) FROM profile", {},
            [&](Database::Row row) { kept[std::get<std::string>(row[0])] = std::get<std::string>(row[1]); });
        EXPECT_EQ(kept["money"], "integer 2147483648") << file;
        EXPECT_EQ(kept["gold"], "integer 4294967396") << file;
        EXPECT_EQ(kept["level"], "integer -2147483649") << file;
        EXPECT_EQ(kept["fuel_left_0"], "real 1.0e+300") << file;
        EXPECT_EQ(kept["interiorzoom"], "real -1.0e+39") << file;
        EXPECT_EQ(kept["totaljobsdone"], "integer 1") << file;
    }
}

TEST_F(StoreTest, ADamagedGoodCopyIsMadeAgainBeforeTheGameIsKilled) {
    const auto good_copy = folder.Path() / "profile-good.db";
    Store(folder.Path()).SetInt("money", 9000);
    std::ofstream(good_copy) << std::string(5000, '1');
    const pid_t game = fork();
    if (game == 0) {
        const Store store(folder.Path());
        // The child sets nothing and never closes its store, so the copy can only be made again as
        // a result of opening.
        for (;;) pause();
    }
    const auto written = [&] {
        std::string head(15, 0);
        std::ifstream(good_copy).read(head.data(), std::ssize(head));
        // These 15 characters begin an SQLite file. A journal beside it means that a transaction
        // is still under way, and a kill then would leave the copy half made.
        return head == "SQLite format 3" && !std::filesystem::exists(good_copy.string() + "-journal");
    };
    // Gives up after 1000 waits of 10 ms, about ten seconds; the amount read at the end then
    // decides.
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
        // Only the soft limit moves. The hard one stays unlimited, as a process without privileges
        // could not raise it again.
        const rlimit limit{bytes, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    Store(folder.Path()).SetInt("money", 1);
    const std::string before = ReadWholeFile(profile);
    // A write past the limit raises SIGXFSZ, which by default ends the process; ignored, it makes
    // the write fail with an error as a full disk would.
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
        // Long enough for further attempts to fail, so that a complaint for each of them would
        // show in the count.
        std::this_thread::sleep_for(1200ms);
        const std::string meanwhile = ReadWholeFile(profile);
        EXPECT_EQ(store.Trouble(), SaveTrouble::kNotSaved);
        EXPECT_FALSE(store.WaitUntilWritten(100ms));
        limit_files(RLIM_INFINITY);
        store.TryAgain();
        EXPECT_TRUE(store.WaitUntilWritten(2s));
        EXPECT_EQ(store.Trouble(), SaveTrouble::kNone);
        EXPECT_EQ(meanwhile, before);
        EXPECT_EQ(complaints(), 1);
    }
    // Without the good copy, both amounts must come from the profile itself.
    std::filesystem::remove(folder.Path() / "profile-good.db");
    const Store store(folder.Path());
    EXPECT_EQ(store.GetInt("money"), 2);
    EXPECT_EQ(store.GetInt("gold"), 3);
}

}  // namespace
}  // namespace fw
