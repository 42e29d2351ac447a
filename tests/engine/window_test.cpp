/*
 * Checks how drawing starts when there is no display, and when full screen is asked for but not
 * granted. The second case starts its own Xvfb server, points DISPLAY at it and is skipped if the
 * server does not come up.
 */
#include "engine/platform/window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "engine/engine.h"
#include "engine/platform/screen.h"
#include "engine/render/renderer.h"
#include "support/child_process.h"

namespace fw {
namespace {

TEST(Window, NoDisplayIsAnErrorThatSaysSo) {
    for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) unsetenv(variable);
    const Engine engine;
    EXPECT_THAT([] { StartDrawing({}); }, testing::ThrowsMessage<Error>(testing::HasSubstr("no display")));
    EXPECT_FALSE(IsDrawing());
}

// A display with no window manager, which leaves every window at the size it was opened with.
class BareDisplay {
public:
    BareDisplay() {
        // Gives a number from 200 to 699, so runs side by side seldom meet: process 12345 gets
        // ":545".
        name_ = fmt::format(":{}", 200 + getpid() % 500);
        const std::string socket = fmt::format("/tmp/.X11-unix/X{}", name_.substr(1));
        if ((pid_ = fork()) == 0) {
            // Takes the server down with the test process even if the destructor never runs.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            execlp("Xvfb", "Xvfb", name_.c_str(), "-screen", "0", "3840x2160x24", "-nolisten", "tcp", nullptr);
            // Reached only if Xvfb could not be started.
            _exit(127);
        }
        // The socket appears once the server listens; this waits up to 100 * 50 ms, five seconds.
        for (int tries = 0; tries < 100 && !std::filesystem::exists(socket); ++tries) usleep(50'000);
        is_up_ = std::filesystem::exists(socket);
    }
    ~BareDisplay() {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    bool IsUp() const { return is_up_; }
    const std::string& Name() const { return name_; }

private:
    std::string name_;
    pid_t pid_ = 0;
    bool is_up_ = false;
};

TEST(Window, FullScreenThatNoWindowManagerGrantsIsDrawnAtTheWindowsRealSize) {
    const BareDisplay display;
    if (!display.IsUp()) GTEST_SKIP() << "Xvfb could not be started here";
    unsetenv("SDL_VIDEODRIVER");
    setenv("DISPLAY", display.Name().c_str(), 1);
    Engine engine;
    StartDrawing({.size = {1280, 720}, .full_screen = true});
    for (int frame = 0; frame < 3; ++frame) engine.RunFrame();
    // Neither the 3840 by 2160 of the display nor a guess from the request: the window kept its
    // size.
    EXPECT_EQ(The<Screen>().size, Vec2i(1280, 720));
    EXPECT_EQ(The<Screen>().density, 1);
}

}  // namespace
}  // namespace fw
