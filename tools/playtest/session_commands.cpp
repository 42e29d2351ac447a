// Launching, waiting, checking and taking pictures.
#include <thread>

#include "engine/render/camera.h"
#include "engine/render/image_file.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "game/cameras/rear_camera_delayer.h"
#include "game/services/cloud_save.h"
#include "playtest/commands.h"

namespace fw::playtest {
namespace {

// Reads the screen in the frame in which it is asked to, after the widgets have been drawn.
struct Photographer : Service {
    // Set by `shot`; while it is empty, no picture is taken.
    std::string wanted_file;

    void Run(Phase phase) override {
        if (phase != Phase::kDraw || wanted_file.empty()) return;
        // The frames in which the mirrors had their turn were skipped.
        for (const RearCameraDelayer* mirror : FindAll<RearCameraDelayer>()) {
            // Every mirror camera that has a target is switched on again here, and one without a
            // target is switched off.
            auto& camera = mirror->Owner().Require<Camera>();
            camera.SetEnabled(camera.target != nullptr);
        }
        // The name is taken and cleared in one step, so a request yields one picture and not one
        // in every later frame.
        WritePng(ReadScreen(), std::exchange(wanted_file, ""));
    }
};

// `launch game` goes straight into the game, and a bare `launch` to the title. The frame at the
// end gives what was started a first turn before the next line of the script looks at it.
const Command kLaunch("launch", [](Player& player, Words& words) {
    App& app = player.Launch();
    if (words.TakeIf("game")) {
        app.StartGame();
    } else {
        app.ShowTitle();
    }
    player.RunFrame();
});

// Changes nothing but the options that the player keeps, and does not touch an App that is
// running. Width and height are read in separate statements, which fixes their order.
const Command kScreen("screen", [](Player& player, Words& words) {
    player.Options().window_size.x = static_cast<int>(words.TakeNumber());
    player.Options().window_size.y = static_cast<int>(words.TakeNumber());
});

const Command kWait("wait", [](Player& player, Words& words) { player.Wait(words.TakeNumber()); });

const Command kExpect("expect", [](Player& player, Words& words) {
    // The condition is read and then checked once, with no frame in between. `until` and `await`
    // are there for what takes time.
    const Finding finding = ReadCondition(player, words)();
    if (!finding.holds) throw Error("found {}", finding.found);
});

const Command kUntil("until", [](Player& player, Words& words) {
    const Check check = ReadCondition(player, words);
    if (!words.TakeIf("within")) throw Error("\"within SECONDS\" is missing");
    // The condition was read once above and is checked again and again here. After a timeout it is
    // checked once more, to report the latest state and not the first.
    if (!player.WaitUntil([&] { return check().holds; }, words.TakeNumber())) throw Error("found {}", check().found);
});

// Simulated time outruns a server, so this one goes by the wall clock.
const Command kAwait("await", [](Player& player, Words& words) {
    using namespace std::chrono_literals;
    const Check check = ReadCondition(player, words);
    // The check comes before the frame, so a condition that holds already costs no time. Otherwise
    // each round sleeps 5 ms and runs one frame, until 30 real seconds are over.
    for (const auto limit = std::chrono::steady_clock::now() + 30s; !check().holds; player.RunFrame()) {
        if (std::chrono::steady_clock::now() > limit) throw Error("found {}", check().found);
        std::this_thread::sleep_for(5ms);
    }
});

const Command kShot("shot", [](Player& player, Words& words) {
    const std::string file = words.Take();
    // The name must be set before the frame runs, since the picture is written in the draw phase
    // of that very frame. Without drawing there is no picture, but the frame still passes, so the
    // script keeps its timing.
    if (IsDrawing()) The<Photographer>().wanted_file = file;
    player.RunFrame();
});

const Condition kScene("scene", [](Player&, Words& words) -> Check {
    return [name = words.Take()] {
        std::string loaded = "the scenes:";
        for (const auto& scene : The<Scenes>().Loaded()) loaded += ' ' + scene->Name();
        return Finding{The<Scenes>().IsLoaded(name), loaded};
    };
});

const Condition kCloud("cloud", [](Player&, Words& words) -> Check {
    if (words.Take() != "idle") throw Error("a cloud copy can only be idle");
    return [] {
        const std::vector<CloudSave*> all = FindAll<CloudSave>();
        // With no CloudSave at all, nothing is busy and the condition holds.
        const bool busy = std::ranges::any_of(all, [](const CloudSave* cloud) { return cloud->IsBusy(); });
        return Finding{!busy, busy ? "a request under way" : "no request"};
    };
});

}  // namespace
}  // namespace fw::playtest
