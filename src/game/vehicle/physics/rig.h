// A rig is a tractor and the chain of trailers that hangs on it.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace fw {

class CouplingJoint;
class Object;
class RigidBody;

// Puts the trailer's king pin, its origin, on the hitch, a point in the towing object's space, and joins them. The
// trailer keeps its heading, and what it tows comes along. Whether they are kinematic is left as it is.
CouplingJoint& CoupleTrailer(Object& towing, const Vec3& hitch, Object& trailer);

// The tractor's body, then its trailers' from the front.
std::vector<RigidBody*> BodiesOfRig(Object& tractor);

// Stands the whole rig at rest in a straight line, with the tractor at `pose`, each trailer exactly on its hitch
// and the wheels still. Whether the bodies are kinematic is left as it is.
void PlaceRig(Object& tractor, const Pose& pose);

}  // namespace fw
