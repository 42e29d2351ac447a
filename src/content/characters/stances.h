// What people do, as stances. On foot the origin is on the ground; seated it is the hip point.
#pragma once

#include "content/characters/skeleton.h"

namespace fw {

// Breathes and looks about as the seconds pass.
Stance Standing(double seconds = 0);
// From a stroll to a run, by the speed in m/s. `phase` goes from 0 to 1 over one StrideLength.
Stance Striding(double phase, double speed);
Stance Crouching(double phase, double speed);
// `rise` goes from 1 at take-off to -1 in a fall; `lead` from -1 (left leg ahead) to 1.
Stance Leaping(double rise, double lead);
// The right hand raised, as if to stop a vehicle.
Stance Halting();

// Where a seated person's right wrist and ankle rest. The left ones mirror them.
struct SeatedHold {
    Vec3 wrist, ankle;
    double lean = 0;  // degrees forward
};
Stance Seated(const SeatedHold& hold);

}  // namespace fw
