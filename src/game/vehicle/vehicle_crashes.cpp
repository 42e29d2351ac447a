// What it costs to hit something.
#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "game/cameras/camera_controller.h"
#include "game/gameplay/main_gameplay.h"
#include "game/layers.h"
#include "game/profile/level.h"
#include "game/vehicle/fittings.h"
#include "game/vehicle/physics/vehicle_controller.h"
#include "game/vehicle/truck_rules.h"
#include "game/vehicle/vehicle.h"

namespace fw {
namespace {

// Turns contacts of the driven truck into sparks, dents and costs. Every contact that counts as a
// crash throws sparks and presses the bodywork, but the costs behind the timer fall due at most
// once in two seconds, so one long scrape is not charged for each contact. The damage added there
// is what EnginePower then reads to set the engine's output.
constexpr double kSecondsBetweenCrashes = 2;
constexpr int kCostOfHittingTraffic = 50;  // euros

}  // namespace

void Vehicle::OnContact(const Contact& contact) {
    if (!vehicle_initiated || !IsDriven() || !IsCrash(contact, /*to_trailer=*/false)) return;
    ThrowSparks(contact);
    // Only the speed along the normal dents: sliding at 3 m/s along a wall while moving at 4 m/s
    // into it presses with 4.
    for (const ContactPoint& touch : contact.points)
        damage_scripts.Press(touch.point, touch.normal, std::abs(glm::dot(contact.relative_velocity, touch.normal)));

    if (SecondsSince(last_update_crash) <= kSecondsBetweenCrashes) return;
    last_update_crash = Now();
    if (main) main->main_camera->Shake();
    flag_no_damage = false;
    CruiseControl(false);
    if (contact.other.Owner().Layer() == kLayerTraffic) Level::AddMoney(-kCostOfHittingTraffic);
    // The sum is made in 64 bits, so that it cannot overflow before it is brought back into the
    // range of an int.
    damage = SaturatedInt(std::int64_t{damage} + DamageAt(vehicleController->vehicleSpeed).truck);
    EnginePower();
}

}  // namespace fw
