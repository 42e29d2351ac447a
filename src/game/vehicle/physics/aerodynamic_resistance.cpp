/*
 * Applies air drag at each step, and does nothing without a CarDynamics to give the air's density.
 */
#include "game/vehicle/physics/aerodynamic_resistance.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "game/vehicle/physics/car_dynamics.h"

namespace fw {

void AerodynamicResistance::OnStart() {
    body_ = Owner().Require<RigidBody>();
    dynamics_ = Owner().Get<CarDynamics>();
}

void AerodynamicResistance::OnStep() {
    if (!dynamics_) return;
    const Vec3 velocity = body_->Velocity();
    // Velocity times its length grows with the square of speed: twice as fast, four times the
    // force.
    body_->AddForce(velocity * (-0.5 * Cx * Area * dynamics_->airDensity * glm::length(velocity)));
}

}  // namespace fw
