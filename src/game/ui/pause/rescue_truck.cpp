/*
 * Moves a stranded rig to a service station, charges for it, makes it ready to drive and resumes
 * the game. Rescue then freezes the rig and notes the time in rescued_at_, which stays set for as
 * long as the rig is held. ReleaseWhenDue reads that time in every frame and lets the rig go.
 */
#include "game/ui/pause/rescue_truck.h"

#include "engine/core/clock.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/cameras/camera_controller.h"
#include "game/cameras/minimap.h"
#include "game/gameplay/main_gameplay.h"
#include "game/profile/level.h"
#include "game/vehicle/physics/rig.h"
#include "game/vehicle/physics/vehicle_controller.h"
#include "game/vehicle/vehicle.h"
#include "game/world/point.h"

namespace fw {
namespace {

constexpr double kLift = 3;           // metres
constexpr double kFrozenSeconds = 1;  // real

// Looks only at points whose owner has the service tag. At equal distance the first one found
// stays, and the result is null if there is none.
const Object* NearestServicePoint(const Vec3& position) {
    const auto distance = [&](const Object& place) { return glm::distance(place.Position(), position); };
    const Object* nearest = nullptr;
    for (const Point* point : FindAll<Point>()) {
        const Object& zone = point->Owner();
        if (zone.tag == "point_service" && (!nearest || distance(zone) < distance(*nearest))) nearest = &zone;
    }
    return nearest;
}

}  // namespace

void RescueTruck::Rescue() {
    Object& truck = main_.truck->Owner();
    const Object* station = NearestServicePoint(truck.Position());
    // Checked before anything is changed, so a failed search leaves the rig, the money and the
    // pause as they were.
    if (!station) return;
    if (main_.driver_mode) main_.DriverInOut();

    PlaceRig(truck, {station->Position() + kUp * kLift, station->Rotation()});
    // Must follow PlaceRig, because it passes on the truck's new position and heading.
    main_.minimap->MoveTruck(truck.Position(), truck.Heading());
    main_.RecalculateMinimap();
    Level::AddMoney(-kPrice);
    MakeRoadworthy();

    main_.Pause(false);
    main_.main_camera->RescueRefresh();
    rescued_at_ = RealTime();
    // Comes after the engine start and the end of the pause, since either would undo an earlier
    // freeze.
    Freeze(true);
}

void RescueTruck::MakeRoadworthy() const {
    Vehicle& truck = *main_.truck;
    truck.current_fuel_left = truck.fuel_tank_capacity;
    // A fraction, not a figure out of 100. It is set along with the litres so that the two agree.
    truck.fuel_percent = 1;
    main_.RestDriver();
    if (!truck.engine_on) main_.StartStopEngine(true);
    VehicleController& controls = main_.Controls();
    // Clears what the pedals held before the rescue, so that old input does not act on the rig
    // when it lands.
    controls.brakeValue = controls.handbrakeValue = controls.gas = 0;
}

// Frozen anew in every frame, because starting the engine and leaving the pause menu both let the truck go.
void RescueTruck::ReleaseWhenDue() {
    if (!rescued_at_) return;
    // For a rescue at 100.0, the rig is still held at 100.9. At 101.1 the time is cleared, the
    // call below releases the bodies once, and later frames return at the check above.
    if (RealTime() - *rescued_at_ > kFrozenSeconds) rescued_at_.reset();
    Freeze(rescued_at_.has_value());
}

void RescueTruck::Freeze(bool frozen) const {
    for (RigidBody* body : BodiesOfRig(main_.truck->Owner())) body->SetKinematic(frozen);
}

}  // namespace fw
