#pragma once

#include "game/world/traffic/ai_vehicle.h"

namespace fw {

class Animator;

// A motorbike or a scooter, with its rider.
class AI_Bike final : public AI_Vehicle {
public:
    AI_Bike();

    Handle<Object> body;               // all that is seen of it
    Handle<Animator> driver_animator;  // with the states "scooter" and "scooter_stop"

    void OnTriggerExit(Collider& other) override;

private:
    void Steer(double angle) override;
    void Drive(double motor_torque, double brake_torque) override;
    void Update() override;
};

}  // namespace fw
