// A truck's tuning on its way through the room.
#pragma once

#include "game/multiplayer/room_messages.h"
#include "game/vehicle/truck_tuning.h"

namespace fw {

VehicleTuningGPGS ToMessage(const TruckTuning& tuning);
// Its texts and its colour are made fit to show.
TruckTuning FromMessage(const VehicleTuningGPGS& message);

}  // namespace fw
