// The people of the streets, each one draw call of about 500 triangles.
#pragma once

#include "content/characters/stances.h"

namespace fw {

class Animator;
class Object;

inline constexpr int kWalkerLooks = 6;
inline constexpr int kRiderLooks = 3;

// Feet at the object's origin. The states are "walk", whose steps suit `speed` in m/s, and "stand".
Animator& AddWalker(Object& object, int look, double speed);
// Hips at the object's origin, `seat_height` above the road. The states are "scooter" and "scooter_stop", in which
// the left foot is put down.
Animator& AddRider(Object& object, int look, const SeatedHold& hold, double seat_height);

}  // namespace fw
