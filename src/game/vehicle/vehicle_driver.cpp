// The door, and the figure that climbs out of it and in again.
#include "engine/scene/animator.h"
#include "game/gameplay/main_gameplay.h"
#include "game/vehicle/vehicle.h"

namespace fw {
namespace {

constexpr double kDoorOpenBeyond = 85;  // degrees
constexpr double kDoorLatchesAt = 10;

}  // namespace

void Vehicle::DoorOpenClose(bool open) {
    door_direction = open ? 1 : -1;
    Restart(open ? sounds_.door_open : sounds_.door_close);
}

Routine Vehicle::DoorOpenDirection(int dir, double delay) {
    co_await Seconds(delay);
    door_direction = dir;
}

void Vehicle::WatchDoor() {
    if (door_direction == 0 || !doorAnimator) return;
    const bool opening = door_direction > 0;
    doorAnimator->SetBool("opened", opening);
    const double angle = DeltaAngle(0, door->LocalEulerAngles().y);
    if (opening ? angle > kDoorOpenBeyond : angle <= kDoorLatchesAt) {
        if (!opening) door->SetLocalRotation(kNoRotation);
        door_direction = 0;
    }
}

void Vehicle::ExitDriver() {
    driver_exit_ = {.pending = true};
    driver_anim->SetBool("enter", false);
    driver_anim->SetBool("exit", true);
}

// A rescue may call the driver back while he is still climbing out.
void Vehicle::EnterDriver() {
    driver_exit_ = {};
    driver_anim->SetBool("exit", false);
    driver_entry_ = {.pending = true};
    driver_anim->Owner().SetActive(true);
    driver_anim->SetBool("enter", true);
}

bool Vehicle::IsDriverClimbingIn() const { return driver_entry_.pending && driver_anim->IsLive(); }

bool Vehicle::AwaitedState::Watch(bool is_playing) {
    begun |= is_playing;
    pending = is_playing || !begun;
    return !pending;
}

void Vehicle::WatchDriver() {
    if (driver_exit_.pending && driver_exit_.Watch(driver_anim->IsIn("exit"))) {
        driver_anim->Owner().SetActive(false);
        if (main) main->DriverFinishedExit();
        driver_anim->SetBool("exit", false);
    }
    if (!driver_entry_.pending) return;
    const bool entering = driver_anim->IsIn("enter");
    if (entering && !driver_entry_.begun) DoorOpenClose(true);
    if (driver_entry_.Watch(entering)) {
        if (main) main->DriverFinishedEnter();
        driver_anim->SetBool("enter", false);
    }
}

}  // namespace fw
