/*
 * Turns still scenery into moving bodies, by releasing a kinematic body or by adding a new one.
 */
#include "game/world/props/loose_objects.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "game/layers.h"

namespace fw {

void FallingObject::OnTriggerEnter(Collider& other) {
    const int layer = other.Owner().Layer();
    RigidBody& body = Owner().Require<RigidBody>();
    if (body.IsKinematic() && (layer == kLayerExterior || layer == kLayerRigSensor)) body.SetKinematic(false);
}

void Fence::OnContact(const Contact& contact) {
    const RigidBody* attacker = contact.other.Body();
    // Only a collider with a body can break the fence, and a piece that already has one is left
    // alone.
    if (!attacker || contact.own.Body()) return;
    // Momentum decides: 1000 kg at 2 m/s counts as 2000.
    if (glm::length(contact.relative_velocity) * attacker->Mass() <= MinImpactForce) return;
    Owner().Add<RigidBody>(MassOfFinalObject);
    Destroy(*this);
}

}  // namespace fw
