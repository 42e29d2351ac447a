#pragma once

#include "game/world/traffic/ai_vehicle.h"
#include "game/world/traffic/blinkers.h"

namespace fw {

class CouplingJoint;

// A traffic car, or a truck with a trailer. It signals its turns, flashes at a player who comes at it in daylight,
// and puts on its hazard lights when the player hits it.
class AI_Car final : public AI_Vehicle {
public:
    AI_Car();

    Handle<Object> trailer_spawn;  // a truck's fifth wheel

    // The trailer's origin is its king pin.
    void AttachTraier(Object& trailer);
    Object* Trailer() const { return trailer_; }
    // Neither side lets the blinkers run on for a few seconds.
    void TurnSignals(Blinkers::Side side);

    void OnTriggerEnter(Collider& other) override;
    void OnContact(const Contact& contact) override;

private:
    bool IsTruck() const { return static_cast<bool>(trailer_spawn); }
    void OnSpawned() override;
    void OnKilled() override;
    bool MayTake(const Waypoint& branch) const override { return !IsTruck() || !branch.is_overtaking; }
    void OnBranchChosen(const Waypoint& branch) override;
    void OnBranchTaken() override { TurnSignals(Blinkers::Side::kNone); }
    void Steer(double angle) override;
    void Drive(double motor_torque, double brake_torque) override;
    void Update() override;
    TrafficLamps::Lit WantedLamps() const override;
    void FlashAtOncomingPlayer();

    Blinkers blinkers_;
    Handle<Object> trailer_;
    Handle<TrafficLamps> trailer_lamps_;
    Handle<CouplingJoint> trailer_joint_;
    double last_flash_ = -INFINITY;
};

}  // namespace fw
