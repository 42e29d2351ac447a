#pragma once

#include "engine/core/service.h"

namespace fw {

// The developer's test switches, from data/test_switches.yaml.
struct GameplayData : Service {
    GameplayData();

    bool testMode;  // the master switch of the next six
    bool testCoin;
    bool testModeVehicle;
    int testModeVehicleValue;
    bool testModeLevel;
    int testModeLevelValue;
    bool debugNames;
    bool testNewTrailers;
    bool unlockAllVehicle;
    bool skipTutorial;  // nothing reads it
};

}  // namespace fw
