// Getting the truck somewhere.
#include <fstream>

#include "autopilot/autopilot.h"
#include "autopilot/placing.h"
#include "engine/store/store.h"
#include "game/gameplay/career/fatigue.h"
#include "game/gameplay/main_gameplay.h"
#include "game/profile/job.h"
#include "game/profile/level.h"
#include "game/vehicle/vehicle.h"
#include "playtest/commands.h"

namespace fw::playtest {
namespace {

constexpr double kRunUp = 30;         // metres
constexpr double kLongestStart = 10;  // seconds
constexpr double kSettling = 1;
constexpr JobTerms kHaul{.cargo = kCargoElectronics, .distance = 500, .reward = 5000};

// Once its engine has been started.
MainGameplay& RunningGame(Player& player) {
    // The order matters: Find is dereferenced only once global_go is set.
    const auto runs = [] { return MainGameplay::global_go && MainGameplay::Find()->HasStarted(); };
    if (!player.WaitUntil(runs, kLongestStart)) throw Error("no game is running");
    return *MainGameplay::Find();
}

CityId TakeCity(Words& words) {
    const std::string name = words.Take();
    for (CityId city = 0; city < kCityCount; ++city)
        if (CityName(city) == name) return city;
    throw Error("there is no city \"{}\"", name);
}

// A saved game without a place goes on from the start of its city.
const Command kCareer("career", [](Player& player, Words& words) {
    const CityId city = TakeCity(words);
    // Works before the launch too, when WithStore opens the profile's store itself.
    player.WithStore([city](Store& store) {
        // The city's number is stored as text and the flags as integers, because a key stored in
        // another type would only read as its default.
        store.Set("map", std::to_string(city));
        for (const char* flag : {"savedonce", "updatesync", "drivingpopup"}) store.Set(flag, 1);
        store.Set("tutorial", Level::kTutorialDone);
        store.Set("fatigue_seconds", Fatigue::kRested);
    });
});

const Command kPlace("place", [](Player& player, Words& words) {
    MainGameplay& main = RunningGame(player);
    // The placing runs its frames through the player, so that a running trace and the pacing go on
    // during it.
    const auto run_frame = [&] { player.RunFrame(); };
    if (words.NextIsNumber()) {
        // The braces make the two numbers be read from left to right. As arguments in parentheses
        // they could be read in either order.
        const Vec2 on_map{words.TakeNumber(), words.TakeNumber()};
        PlaceOnGround(main, on_map, words.TakeNumber(), run_frame);
    } else {
        // The goal's name is taken in a statement of its own, since the optional distance comes
        // after it in the script.
        const Goal goal = FindGoal(main, words.Take());
        PlaceBefore(main, goal.point, words.AtEnd() ? kRunUp : words.TakeNumber(), run_frame);
    }
    player.Wait(kSettling);
});

const Command kDrive("drive", [](Player& player, Words& words) {
    MainGameplay& main = RunningGame(player);
    Goal goal = FindGoal(main, words.Take());
    if (!words.AtEnd()) goal.reckless_speed = words.TakeNumber();
    // The driving itself happens inside the frames that the loop below runs.
    const Autopilot& pilot = Autopilot::Engage(main, goal);
    while (!pilot.HasArrived()) player.RunFrame();
});

// From now on, the rig's place once a second, a line each, until the game quits.
const Command kTrace("trace", [](Player& player, Words& words) {
    MainGameplay& main = RunningGame(player);
    // Shared because std::function needs a copyable callable, and a stream cannot be copied.
    auto file = std::make_shared<std::ofstream>(words.Take());
    if (!*file) throw Error("cannot write the trace");
    // The number of frames in a second: a frame of 0.02 s would give 50.
    const long every = std::lround(1 / Engine::kScriptedFrame);
    // Replaces any earlier hook. Launch clears it before the old game goes, so the captured
    // reference to main is not used afterwards.
    player.after_each_frame = [&main, file, every, frame = 0L]() mutable {
        // The frame is counted before the truck is looked for, so a time without a truck leaves a
        // gap in the lines but does not shift the rhythm.
        if (frame++ % every != 0 || !main.truck) return;
        const Vec3 at = main.truck->Owner().Position();
        *file << fmt::format("{:.3f} {:.3f} {:.3f}\n", at.x, at.y, at.z) << std::flush;
    };
});

const Command kHaulTo("haul", [](Player& player, Words& words) {
    MainGameplay& main = RunningGame(player);
    if (main.current_job) throw Error("a job is under way");
    // A copy, in which the script's words replace the destination and perhaps the cargo. The
    // distance of 500 and the reward of 5000 stay, wherever the city is.
    JobTerms terms = kHaul;
    terms.dest_city = TakeCity(words);
    terms.dest_company = static_cast<int>(words.TakeNumber());
    if (!words.AtEnd()) terms.cargo = static_cast<int>(words.TakeNumber());
    main.StartJobOnTheRoad(terms, main.truck->Owner().Rotation());
    player.Wait(kSettling);
});

// Runs script lines from within a command. The failing line is put before its error, because the
// caller's report would otherwise name only the outer command, such as "deliver".
void RunLines(Player& player, std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) {
        try {
            Words words(line);
            RunCommand(player, words);
        } catch (const Error& error) {
            throw Error("{}: {}", line, error.what());
        }
    }
}

// A whole job from the nearest warehouse, played as ever except that the script chooses where it goes.
const Command kDeliver("deliver", [](Player& player, Words& words) {
    RunLines(player, {"drive point_warehouse", "wait 1", "tap BtnShowJobsList", "wait 1"});
    const CityId city = TakeCity(words);
    const int company = static_cast<int>(words.TakeNumber());
    if (words.TakeIf("double")) {
        RunLines(player, {"tap SetJob", "wait 1", "tap BtnTrailerWatchReward"});
    } else {
        RunLines(player, {"tap TakeJob"});
    }
    // There is a job to change only once the taps above have taken one, and its destination has to
    // be replaced before "drive destination" looks for it.
    Job& job = *RunningGame(player).current_job;
    job.dest_city_id = city;
    job.dest_company_id = company;
    RunLines(player, {"drive trailer", "drive destination", "wait 1", "tap btn_close_jobdone"});
});

}  // namespace
}  // namespace fw::playtest
