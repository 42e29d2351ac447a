// Getting the driver somewhere on foot.
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/cameras/camera_controller.h"
#include "game/gameplay/main_gameplay.h"
#include "game/gameplay/on_foot/third_person_player.h"
#include "game/vehicle/vehicle.h"
#include "playtest/commands.h"

namespace fw::playtest {
namespace {

// Metres
constexpr double kLooksWithin = 100, kSlowsWithin = 2, kArrivesWithin = 0.6;
constexpr double kLongestWalk = 40;  // seconds

// Takes the colliders that touch a sphere around `from`, keeps those with the tag and returns the
// position of the nearest owner. Distance is measured to that position, not to the collider's
// edge. The empty case must throw before the minimum is sought, since std::ranges::min needs at
// least one element.
Vec3 NearestZone(const Vec3& from, const std::string& tag) {
    std::vector<Collider*> zones = OverlapSphere(from, kLooksWithin);
    std::erase_if(zones, [&](const Collider* zone) { return zone->Owner().tag != tag; });
    if (zones.empty()) throw Error("there is no \"{}\" within walking distance", tag);
    const auto distance = [&](const Collider* zone) { return glm::distance(from, zone->Owner().Position()); };
    return std::ranges::min(zones, {}, distance)->Owner().Position();
}

void PushStick(const Vec2& push) {
    The<Input>().Post(input_event::Stick{"Left X", push.x});
    The<Input>().Post(input_event::Stick{"Left Y", push.y});
}

const Command kWalk("walk", [](Player& player, Words& words) {
    const MainGameplay* main = MainGameplay::Find();
    if (!main || !main->driver_mode) throw Error("the driver is not on foot");
    const Object& walker = main->driver->Owner();
    const std::string name = words.Take();
    // The goal is fixed here, before the first step, and does not follow anything that moves
    // later.
    const Vec3 goal =
        name == "door" ? main->truck->ref_driver_exitpos->Position() : NearestZone(walker.Position(), name);

    // Lives outside the step so that the error below can tell how far was left.
    Vec2 way{};
    const auto step = [&] {
        // Turns the way to the goal by the camera's heading, reversed, so that the push is
        // relative to the camera's view. It is worked out anew in each step because walker and
        // camera move.
        way = OnMap(Yaw(-main->main_camera->Owner().Heading()) * (goal - walker.Position()));
        // Beyond 2 m this is a full push in the right direction: (3, 4) becomes (0.6, 0.8).
        // Nearer, the push shrinks with the distance, to 0.5 at 1 m, so the driver does not
        // overshoot. The maximum also prevents a division by zero at the goal.
        PushStick(way / std::max(glm::length(way), kSlowsWithin));
        return glm::length(way) < kArrivesWithin;
    };
    if (!player.WaitUntil(step, kLongestWalk)) throw Error("the driver is stuck {:.1f} m short", glm::length(way));
    // Centres the stick, as the last push was not zero.
    PushStick({});
});

}  // namespace
}  // namespace fw::playtest
