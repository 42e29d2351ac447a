// The door, and the figure that climbs out of it and in again.
#include "engine/scene/animator.h"
#include "game/gameplay/main_gameplay.h"
#include "game/vehicle/vehicle.h"

namespace fw {
namespace {

// Runs the door and the driver's climbing in and out as small state machines. The request methods
// only set flags and animator switches; WatchDoor and WatchDriver have to be called again and
// again to carry them to their end. The two meet where the climb in begins, which opens the door.
// The end of each climb is passed on to the gameplay object, if there is one.
constexpr double kDoorOpenBeyond = 85;  // degrees
constexpr double kDoorLatchesAt = 10;

}  // namespace

void Vehicle::DoorOpenClose(bool open) {
    door_direction = open ? 1 : -1;
    Restart(open ? sound_door_open : sound_door_close);
}

// Sets the door moving after a delay, without the sound that DoorOpenClose plays.
Routine Vehicle::DoorOpenDirection(int dir, double delay) {
    co_await Seconds(delay);
    door_direction = dir;
}

void Vehicle::WatchDoor() {
    if (door_direction == 0 || !doorAnimator) return;
    const bool opening = door_direction > 0;
    doorAnimator->SetBool("opened", opening);
    // Measured as a turn from zero, so a door slightly past its frame, at 350 degrees, reads as
    // -10 and counts as closed.
    const double angle = DeltaAngle(0, door->LocalEulerAngles().y);
    if (opening ? angle > kDoorOpenBeyond : angle <= kDoorLatchesAt) {
        // The door counts as latched with up to 10 degrees still to go, so the rest is closed in
        // one step.
        if (!opening) door->SetLocalRotation(kNoRotation);
        door_direction = 0;
    }
}

void Vehicle::ExitDriver() {
    exit_truck = true;
    // The animator need not be in the new state at once. This flag lets WatchDriver tell a climb
    // that has not begun from one that is over.
    exit_anim_started = false;
    driver_anim->SetBool("enter", false);
    driver_anim->SetBool("exit", true);
}

// A rescue may call the driver back while he is still climbing out.
void Vehicle::EnterDriver() {
    exit_truck = false;
    driver_anim->SetBool("exit", false);
    enter_truck = true;
    enter_anim_started = false;
    driver_anim->Owner().SetActive(true);
    driver_anim->SetBool("enter", true);
}

bool Vehicle::IsDriverClimbingIn() const { return enter_truck && driver_anim->IsLive(); }

void Vehicle::WatchDriver() {
    if (exit_truck) {
        if (driver_anim->IsIn("exit")) {
            exit_anim_started = true;
        } else if (exit_anim_started) {
            // The state was seen earlier and has now been left, so the climb is over and the
            // figure can be hidden.
            exit_truck = false;
            driver_anim->Owner().SetActive(false);
            if (main) main->DriverFinishedExit();
            driver_anim->SetBool("exit", false);
        }
    }
    if (!enter_truck) return;
    if (driver_anim->IsIn("enter")) {
        // The exchange is false only the first time the state is seen, so the door is opened once
        // and not on every call.
        if (!std::exchange(enter_anim_started, true)) DoorOpenClose(true);
    } else if (enter_anim_started) {
        enter_truck = false;
        if (main) main->DriverFinishedEnter();
        driver_anim->SetBool("enter", false);
    }
}

}  // namespace fw
