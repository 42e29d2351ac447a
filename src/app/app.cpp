#include "app/app.h"

#include "app/in_process_servers.h"
#include "content/content.h"
#include "engine/audio/sound_output.h"
#include "engine/core/clock.h"
#include "engine/core/device.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/input/devices.h"
#include "engine/input/input.h"
#include "engine/net/address.h"
#include "engine/net/room_protocol.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/store/store.h"
#include "game/profile/level.h"
#include "game/services/service_settings.h"
#include "game/ui/save_notice.h"

namespace fw {
namespace {

// A settings file that cannot be read, in part or at all, leaves the usual settings in its place. The game starts
// all the same, and says what it could not read.
std::vector<std::string> ReadSettings(const std::filesystem::path& file) {
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) return {};
    std::vector<std::string> unread;
    try {
        unread = The<ServiceSettings>().Override(DataNode::Read(file));
    } catch (const Error& error) {
        unread = {error.what()};
    }
    for (const std::string& line : unread) LogError("{}; the usual setting serves in its place", line);
    return unread;
}

// Returns what the player's settings file could not give.
std::vector<std::string> OpenPlayerFiles(const AppOptions& options) {
    std::vector<std::string> unread;
    if (!options.data_dir.empty()) {
        // The log comes first, so that it holds whatever the store has to say about the profile.
        SetLogFile(options.data_dir / "log.txt");
        Provide<Store>(options.data_dir);
        The<Device>().user_folder = options.data_dir;
        unread = ReadSettings((options.config_dir.empty() ? options.data_dir : options.config_dir) / "settings.yaml");
    }
    // A mistyped address is told now, and not in the middle of a game.
    if (!options.server.empty()) {
        Address::Parse(options.server, rooms::kUsualPort);
        The<ServiceSettings>().Set("rooms.server", options.server);
    }
    return unread;
}

void MeetTheMachine() {
    The<Device>().Detect();
    The<Clock>().utc = [] {
        return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    };
    The<Scenes>().wait_for_background_loads = false;
    ListenToDevices();
    OpenSpeakers();
}

}  // namespace

App::App(const AppOptions& options) : engine(options.seed) {
    Level::ResetStatics();
    const std::vector<std::string> unread_settings = OpenPlayerFiles(options);
    Provide<SaveNotice>();
    if (!unread_settings.empty()) The<SaveNotice>().TellOfUnreadSettings(unread_settings.front());
    ProvideLocalServers();
    Provide<Input>();
    The<Screen>().size = options.window_size;
    if (options.draw) {
        StartDrawing({.title = "Fifth Wheel",
                      .size = options.window_size,
                      .full_screen = options.full_screen,
                      .wait_for_display = options.live});
    }
    if (options.live) MeetTheMachine();
    RegisterContent();
}

void App::ShowTitle() { The<Scenes>().Load("Intro"); }

void App::StartGame() {
    Level::loadGame = true;
    The<Scenes>().Load("LoadGameplay");
}

void App::Play() {
    do engine.RunFrame(The<Window>().Pace());
    while (!IsQuitRequested() || !The<SaveNotice>().MayQuit());
}

}  // namespace fw
