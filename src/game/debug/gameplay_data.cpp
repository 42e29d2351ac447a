/*
 * Fills the test switches when the service is built, reading each field from the key of the same
 * name.
 */
#include "game/debug/gameplay_data.h"

#include "engine/core/data_file.h"

namespace fw {

GameplayData::GameplayData() {
    const DataNode& switches = LoadData("test_switches.yaml");
    // The fields have no defaults in the struct, so one added there must be read here too, or it
    // may hold an arbitrary value.
    testMode = switches.Get<bool>("testMode");
    testCoin = switches.Get<bool>("testCoin");
    testModeVehicle = switches.Get<bool>("testModeVehicle");
    testModeVehicleValue = switches.Get<int>("testModeVehicleValue");
    testModeLevel = switches.Get<bool>("testModeLevel");
    testModeLevelValue = switches.Get<int>("testModeLevelValue");
    debugNames = switches.Get<bool>("debugNames");
    testNewTrailers = switches.Get<bool>("testNewTrailers");
    unlockAllVehicle = switches.Get<bool>("unlockAllVehicle");
    skipTutorial = switches.Get<bool>("skipTutorial");
}

}  // namespace fw
