/*
 * Starts the game on a temporary data folder whose settings, disk space or profile have been
 * spoilt beforehand, and checks what the player is told and what the log says. A test prepares the
 * files first and then calls Launch, because the troubles with settings and profile are found at
 * the start. Dialogs are looked up by object name and left with PressBack. The full disk is
 * imitated by a size limit on the files of this whole process, which also covers the log.
 */
#include "game/ui/save_notice.h"

#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>

#include "app/app.h"
#include "engine/core/data_file.h"
#include "engine/input/input.h"
#include "engine/platform/folders.h"
#include "engine/scene/scene.h"
#include "engine/store/store.h"
#include "engine/ui/label.h"
#include "engine/ui/localization.h"
#include "game/profile/level.h"
#include "game/services/service_settings.h"

namespace fw {
namespace {

using namespace std::chrono_literals;

void LimitFiles(rlim_t bytes) {
    // Only the soft limit is lowered. The hard one stays unlimited, so that the test can raise the
    // soft limit again later.
    const rlimit limit{bytes, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
}

struct SaveNoticeTest : testing::Test {
    TemporaryFolder folder;

    std::unique_ptr<App> Launch() {
        auto app = std::make_unique<App>(AppOptions{.data_dir = folder.Path()});
        The<Scenes>().Load("MainMenu");
        app->engine.RunFor(0.1);
        return app;
    }
    static bool IsShown(std::string_view name) {
        // An object that does not exist counts as not shown, just like one with an inactive
        // parent.
        const Object* object = FindObject(name);
        return object && object->IsActiveInHierarchy();
    }
    // The key of the dialog's way back: "try again" while quitting, "OK" to what the start found.
    static void PressBack(App& app) {
        for (const bool down : {true, false}) {
            The<Input>().Post(input_event::Key{"Backspace", down});
            app.engine.RunFrame();
        }
    }
    // Frames at a wall clock's pace, as the disk takes its time.
    static bool RunUntil(App& app, const std::function<bool()>& done) {
        // At most 300 frames of at least 10 ms, so about three seconds before giving up. The
        // condition is asked once more at the end, and a timeout comes back as false.
        for (int frame = 0; frame < 300 && !done(); ++frame) {
            app.engine.RunFrame();
            std::this_thread::sleep_for(10ms);
        }
        return done();
    }
};

// One unknown name, a broken file or a mistyped address: the game starts on the usual settings and says where.
TEST_F(SaveNoticeTest, SettingsThatCannotBeReadAreToldInTheMenuAndTheLog) {
    const struct {
        const char* file;
        const char* where;
        // An unknown name costs only itself and a bad address only its own entry, so the cloud
        // server survives both. The unclosed bracket spoils the whole file and leaves it empty.
        const char* cloud_server;  // as the game then has it
    } cases[] = {
        {"cloud:\n  server: https://cloud.test\n  sever: x\n", "settings.yaml:3: sever: there is no such setting",
         "https://cloud.test"},
        {"cloud:\n  server: [https://cloud.test\n", "settings.yaml:", ""},
        {"rooms:\n  server: \"here:port:0\"\ncloud:\n  server: https://cloud.test\n",
         "settings.yaml:2: server: ", "https://cloud.test"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the game starts.
        std::ofstream(folder.Path() / "settings.yaml") << c.file;
        auto app = Launch();
        EXPECT_EQ(The<ServiceSettings>().Get("cloud.server"), c.cloud_server);
        EXPECT_EQ(The<ServiceSettings>().Get("rooms.server"), "");
        ASSERT_TRUE(IsShown("settings_unread"));
        const std::string shown = RequireObject("settings_unread_where").Require<ui::Label>().Text();
        EXPECT_THAT(shown, testing::HasSubstr((folder.Path() / c.where).string()));
        // The second case names no line of its own, so this makes sure that a line number is given
        // there too.
        EXPECT_THAT(shown, testing::ContainsRegex("settings\\.yaml:[0-9]+: "));
        EXPECT_THAT(ReadWholeFile(folder.Path() / "log.txt"), testing::HasSubstr(shown));
        PressBack(*app);
        EXPECT_FALSE(IsShown("settings_unread"));
    }
}

TEST_F(SaveNoticeTest, AFullDiskIsToldUntilAWriteLandsAndQuittingAsksFirst) {
    Store(folder.Path()).SetInt("totaljobsdone", 3);
    // By default this signal ends the process when a write passes the size limit. Ignored, it lets
    // the write fail with an error that the game can report.
    std::signal(SIGXFSZ, SIG_IGN);
    auto app = Launch();
    EXPECT_FALSE(IsShown("save_banner_text"));

    LimitFiles(100);
    Level::SetTotalJobsDone(4);
    ASSERT_TRUE(RunUntil(*app, [] { return IsShown("save_banner_text"); }));
    EXPECT_EQ(RequireObject("save_banner_text").Require<ui::Label>().Text(), Localize("NotSaved"));

    RequestQuit();
    // Asking whether the game may quit also takes back the request; the dialog appears in the next
    // frame.
    EXPECT_FALSE(The<SaveNotice>().MayQuit());
    EXPECT_FALSE(IsQuitRequested());
    app->engine.RunFrame();
    ASSERT_TRUE(IsShown("save_before_quitting"));
    PressBack(*app);
    app->engine.RunFor(3);
    EXPECT_TRUE(IsShown("save_before_quitting")) << "the disk is still full";
    EXPECT_FALSE(IsQuitRequested());

    LimitFiles(RLIM_INFINITY);
    // The way back means trying again. Once the write lands, the quit that was held up goes ahead
    // without another request.
    PressBack(*app);
    ASSERT_TRUE(RunUntil(*app, [] { return IsQuitRequested(); }));
    EXPECT_TRUE(The<SaveNotice>().MayQuit());
    EXPECT_FALSE(IsShown("save_banner_text"));
    EXPECT_FALSE(IsShown("save_before_quitting"));
    EXPECT_THAT(ReadWholeFile(folder.Path() / "log.txt"),
                testing::HasSubstr("The disk takes the profile again, after:"));
    // The game is shut down before the profile is opened again, so the 4 is read from the disk and
    // not from the running game.
    app.reset();
    EXPECT_EQ(Store(folder.Path()).GetInt("totaljobsdone"), 4);
}

// The warning of the store reaches the log, and the player hears of it in the menu.
TEST_F(SaveNoticeTest, ADamagedProfileIsToldInTheLogAndTheMenu) {
    const std::string rubbish(5000, '1');
    // A proper profile with 3 jobs is stored first, so that a sound copy exists to fall back on.
    Store(folder.Path()).SetInt("totaljobsdone", 3);
    for (const char* copy_is : {"sound", "damaged"}) {
        SCOPED_TRACE(copy_is);
        std::ofstream(folder.Path() / "profile.db") << rubbish;
        // The comparison goes through std::string to compare the text and not the pointers. With
        // both files spoilt there is nothing to restore, and the count starts again at 0 instead
        // of 3.
        if (copy_is == std::string("damaged")) std::ofstream(folder.Path() / "profile-good.db") << rubbish;
        const auto app = Launch();
        EXPECT_THAT(ReadWholeFile(folder.Path() / "log.txt"),
                    testing::HasSubstr("it is set aside as profile.db.damaged"));
        const char* dialog = copy_is == std::string("sound") ? "profile_from_good_copy" : "profile_set_aside";
        EXPECT_TRUE(IsShown(dialog));
        EXPECT_EQ(Level::GetTotalJobsDone(), copy_is == std::string("sound") ? 3 : 0);
        PressBack(*app);
        app->engine.RunFrame();
        EXPECT_FALSE(IsShown(dialog));
    }
}

}  // namespace
}  // namespace fw
