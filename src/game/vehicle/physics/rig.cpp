/*
 * Follows the coupling joints from the tractor backwards to find, line up or place the trailers
 * behind it. A trailer's pose comes from the object that tows it, so the walk must go from front
 * to back. It ends at the first object without a working coupling, which means that a chain closed
 * into a ring would not end.
 */
#include "game/vehicle/physics/rig.h"

#include "engine/physics/coupling_joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "game/vehicle/physics/car_dynamics.h"

namespace fw {
namespace {

// The newest, should one that is being destroyed still be there.
const CouplingJoint* CouplingOf(const Object& towing) {
    const CouplingJoint* newest = nullptr;
    for (const auto& component : towing.Components()) {
        const auto* joint = dynamic_cast<const CouplingJoint*>(component.get());
        if (joint && joint->IsEnabled() && joint->Towed()) newest = joint;
    }
    return newest;
}

// Each trailer keeps its rotation unless the rig is to be straight.
void PutTrailersOnHitches(const Object& towing, bool straight) {
    const CouplingJoint* joint = CouplingOf(towing);
    if (!joint) return;
    Object& trailer = joint->Towed()->Owner();
    const Quat rotation = straight ? towing.Rotation() : trailer.Rotation();
    // Solves for the origin that brings the turned pin onto the hitch: without rotation, a hitch
    // at (0, 1, -3) in the world and a pin at (0, 1, 0) give (0, 0, -3).
    trailer.SetPose({towing.WorldPose() * joint->Hitch() - rotation * joint->Pin(), rotation});
    PutTrailersOnHitches(trailer, straight);
}

}  // namespace

CouplingJoint& CoupleTrailer(Object& towing, const Vec3& hitch, Object& trailer) {
    CouplingJoint& joint = towing.Add<CouplingJoint>(trailer.Require<RigidBody>(), hitch);
    // The joint must exist first, as trailers are found through it.
    PutTrailersOnHitches(towing, /*straight=*/false);
    return joint;
}

std::vector<RigidBody*> BodiesOfRig(Object& tractor) {
    std::vector<RigidBody*> bodies = {&tractor.Require<RigidBody>()};
    while (const CouplingJoint* joint = CouplingOf(bodies.back()->Owner())) bodies.push_back(joint->Towed());
    return bodies;
}

void PlaceRig(Object& tractor, const Pose& pose) {
    tractor.SetPose(pose);
    PutTrailersOnHitches(tractor, /*straight=*/true);
    for (RigidBody* body : BodiesOfRig(tractor)) {
        body->Stop();
        if (CarDynamics* dynamics = body->Owner().Get<CarDynamics>()) dynamics->Reset();
    }
}

}  // namespace fw
