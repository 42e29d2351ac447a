/*
 * Registers two text commands and runs them: one writes a starting city to the profile, the other
 * sends the truck by ferry to London. The ferry command swaps the loaded region first, then starts
 * a routine that freezes the truck's bodies, and after that hands over to the main game for the
 * crossing. Both answer with a line of text.
 */
#include "game/debug/console_commands.h"

#include <fmt/format.h>

#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/gameplay/main_gameplay.h"
#include "game/profile/city.h"
#include "game/profile/level.h"
#include "game/vehicle/physics/rig.h"
#include "game/vehicle/vehicle.h"
#include "game/world/load_new_map.h"
#include "game/world/map.h"

namespace fw {
namespace {

constexpr double kShortestCrossing = 50;  // metres

std::string PresentRegion() {
    for (const std::string_view region : RegionTable::kRegions)
        if (The<Scenes>().IsLoaded(region)) return std::string(region);
    return Level::GetMapName();
}

// The ground goes from under the truck three seconds before the ferry moves it.
Routine HoldUntilLanded(Handle<Vehicle> truck) {
    const auto hold = [&](bool held) {
        for (RigidBody* body : BodiesOfRig(truck->Owner())) body->SetKinematic(held);
    };
    const Vec3 start = truck->Owner().Position();
    // A move of 50 metres or more from the start counts as the landing. The handle is tested on
    // each pass, because the truck may be gone after a frame's wait.
    while (truck && glm::distance(truck->Owner().Position(), start) < kShortestCrossing) {
        hold(true);
        co_await NextFrame();
    }
    if (truck) hold(false);
}

}  // namespace

void ConsoleCommands::OnCreate() {
    console.Register("setcity", SetCity);
    console.Register("ferrylondon", [this](Console::Arguments) { return FerryToLondon(); });
}

std::string ConsoleCommands::SetCity(Console::Arguments arguments) {
    // The city is checked before anything is stored, so a missing or unknown number leaves the
    // profile as it was.
    if (arguments.empty() || !ParseCityId(arguments[0])) return fmt::format("Usage: setcity 0..{}", kCityCount - 1);
    const std::string city(arguments[0]);
    Level::SetMap(city);
    Level::SetMapName(RegionTable::Of(city));
    return "Setting city to " + city;
}

std::string ConsoleCommands::FerryToLondon() {
    MainGameplay& main = *MainGameplay::Find();
    if (!main.go || main.driver_mode) return "The driver must be at the wheel";
    Map& london = RequireObject("Cities_Companies/London").Require<Map>();
    LoadNewMap(std::string(RegionTable::Of(london.id)));
    StartRoutine(HoldUntilLanded(main.truck));
    main.map = london;
    main.LoadCityThings(true);
    main.FerryToLondon();
    return "Going to London Ferry";
}

void ConsoleCommands::LoadNewMap(const std::string& region) { SwitchRegion(PresentRegion(), region); }

}  // namespace fw
