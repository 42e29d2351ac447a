/*
 * Turns a delay into a fixed end time: at game time 10, Seconds(1.5) waits until 11.5.
 */
#include "engine/scene/routine.h"

#include "engine/core/clock.h"

namespace fw {

Wait Seconds(double game_seconds) { return {Wait::Kind::kGameTime, Now() + game_seconds}; }

}  // namespace fw
