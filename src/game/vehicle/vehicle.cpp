/*
 * Looks up the truck's components when it is created and then runs it frame by frame. Nothing
 * happens before InitVehicle has set vehicle_initiated. After that a showroom truck does no work,
 * a remote one blinks, glides and waves its flags, and a driven one goes through the whole list of
 * steps.
 */
#include "game/vehicle/vehicle.h"

#include "engine/physics/rigid_body.h"
#include "game/gameplay/main_gameplay.h"
#include "game/vehicle/effects/sound_controller.h"
#include "game/vehicle/physics/drivetrain.h"
#include "game/vehicle/physics/vehicle_controller.h"

namespace fw {

void Vehicle::OnCreate() {
    main = MainGameplay::Find();
    rigidbody = Owner().Require<RigidBody>();
    vehicleController = Owner().Require<VehicleController>();
    drivetrain = Owner().Require<Drivetrain>();
    soundController = Owner().Require<SoundController>();
}

void Vehicle::OnLateFrame() {
    // The flag is cleared before the build, so the next frame does not call InitVehicle again.
    if (std::exchange(init_now, false)) InitVehicle(VehicleMode::Showroom);
    if (!vehicle_initiated || showroom) return;

    RunBlinkCycle();
    CancelSignalAfterTurn();
    if (multiplayer) {
        GlideOn();
        WaveFlags(syncSpeed);
        return;
    }
    FollowPedals();
    BurnFuel();
    WearOil();
    CountDistance();
    HissWhenStopped();
    HoldCruiseSpeed();
    HoldTopSpeed();
    HoldEngineBrake();
    RunSmokeAndDust();
    FollowRain();
    WatchDoor();
    WatchDriver();
    WaveFlags(vehicleController->vehicleSpeed);
}

void Vehicle::OnDestroy() {
    Destroy(my_minimap_icon);
    Destroy(skidmarks_);
    if (multiplayer) DestroyTrailer();
}

}  // namespace fw
