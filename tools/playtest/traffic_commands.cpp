// The traffic around the driven truck.
#include "engine/scene/scene.h"
#include "game/gameplay/main_gameplay.h"
#include "game/vehicle/vehicle.h"
#include "game/world/traffic/ai_traffic.h"
#include "game/world/traffic/ai_vehicle.h"
#include "game/world/traffic/cale_ferata.h"
#include "playtest/commands.h"

namespace fw::playtest {
namespace {

// Gives the truck's object or throws, so callers need no null test.
const Object& Truck() {
    const MainGameplay* main = MainGameplay::Find();
    if (!main || !main->go) throw Error("there is no truck");
    return main->truck->Owner();
}

// Each region brings traffic of its own, so the roads have to be kept empty.
struct RoadSweeper : Service {
    Handle<MainGameplay> main;

    void Run(Phase phase) override {
        if (phase != Phase::kBeforeDraw || !MainGameplay::global_go) return;
        // Looked up again whenever the handle is empty.
        if (!main) main = MainGameplay::Find();
        // Sets each area's budget to 0 and clears its cars only if the budget was above 0. Later
        // frames find 0 and kill nothing, so a car from `oncoming_car` stays on the road. An area
        // whose budget is raised again is cleared again.
        for (TrafficArea* area : main->traffic_scripts)
            if (area && std::exchange(area->Budget(), 0) > 0) area->KillAllCars();
    }
};

const Command kEmptyRoads("empty_roads", [](Player& player, Words&) {
    if (!player.IsLaunched()) throw Error("the game has not been launched");
    // Asking for the service is all that is done here; the sweeping happens in its Run, frame by
    // frame.
    The<RoadSweeper>();
});

const Command kOncomingCar("oncoming_car", [](Player&, Words& words) {
    constexpr double kBehindTruck = -100;
    static WaypointNetwork legs;  // outlives the car
    // The references returned here are kept while the next node is added, so the network must not
    // move its elements when it grows.
    const auto node_at = [](double ahead) -> Waypoint& {
        return legs.emplace_back(Waypoint{Truck().TransformPoint(kForward * ahead)});
    };
    // `oncoming_car 80` puts the start 80 ahead of the truck and the goal 100 behind it, so the
    // way between them leads past the truck. Each node names the other as its next, so the route
    // has no end.
    Waypoint &start = node_at(words.TakeNumber()), &goal = node_at(kBehindTruck);
    start.waypoints_next = {&goal};
    goal.waypoints_next = {&start};
    FindAll<AI_Traffic>().front()->Spawn(start);
});

const Condition kTraffic("traffic", [](Player&, Words& words) -> Check {
    constexpr double kWithin = 350;
    const std::string op = words.Take();
    const double bound = words.TakeNumber();
    return [=] {
        const auto count =
            std::ranges::count_if(RequireObject("trafficPool").AllInTree<AI_Vehicle>(), [](const AI_Vehicle* v) {
                // The tests run from left to right, so a car that is not live or hardly moves is
                // dropped before its distance to the truck is measured.
                return v->IsLive() && v->Speed() > 1 &&
                       glm::distance(v->Owner().Position(), Truck().Position()) < kWithin;
            });
        return Finding{Compare(static_cast<double>(count), op, bound), fmt::format("{} vehicles", count)};
    };
});

const Condition kCrossing("crossing", [](Player&, Words& words) -> Check {
    const std::vector<CaleFerata*> all = FindAll<CaleFerata>();
    // The crossing is looked up once, when the line is read, and kept in a handle. "gone"
    // therefore covers both a scene that had none and a handle that has become empty since.
    return [wanted = words.Take(), crossing = Handle<CaleFerata>(all.empty() ? nullptr : all.front())] {
        const std::string state = !crossing ? "gone" : crossing->traffic_go ? "open" : "closed";
        return Finding{state == wanted, "it " + state};
    };
});

}  // namespace
}  // namespace fw::playtest
