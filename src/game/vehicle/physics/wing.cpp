/*
 * Finds the body and the dynamics among its parents, then on each step pushes that body with a
 * force that grows with the square of its speed on the map.
 */
#include "game/vehicle/physics/wing.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "game/vehicle/physics/car_dynamics.h"

namespace fw {

void Wing::OnStart() {
    body_ = Owner().GetInParents<RigidBody>();
    dynamics_ = Owner().GetInParents<CarDynamics>();
}

void Wing::OnStep() {
    if (!dynamics_) return;
    const Vec2 velocity = OnMap(body_->Velocity());
    const double drag = 0.5 * dragCoefficient * area * dynamics_->airDensity * glm::dot(velocity, velocity);
    // With an angleOfAttack of 3, 100 N of drag brings 300 N of downforce.
    body_->AddForceAtPosition((Owner().Up() * angleOfAttack + Owner().Forward()) * -drag, Owner().Position());
}

}  // namespace fw
