#pragma once

#include "engine/scene/component.h"
#include "game/vehicle/truck_tuning.h"
#include "game/vehicle/vehicle_report.h"

namespace fw {

// PENDING: the multiplayer side of a game.
class Gameplay_GPGS : public Component {
public:
    void SetupPlayers() {}
    void NextJob() {}
    void SendChatMsg() {}
    void Disconnect() {}
    void SendVehicleStats(const VehicleReport&) {}
    void SendVehicleTuning(const TruckTuning&) {}
};

}  // namespace fw
