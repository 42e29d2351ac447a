/*
 * Brings the app from its title to a truck on the road with a load. The calls build on one
 * another: the menu first, then the career, then the job. Waiting is done by running frames, since
 * the game advances in them.
 */
#include "bench/career.h"

#include "engine/core/device.h"
#include "engine/scene/scene.h"
#include "game/cameras/rear_camera_delayer.h"
#include "game/gameplay/career/fatigue.h"
#include "game/gameplay/main_gameplay.h"
#include "game/profile/job.h"
#include "game/profile/level.h"
#include "game/vehicle/vehicle.h"

namespace fw::bench {

void LaunchToMenu(App& app, int device_class) {
    constexpr std::array kMemoryOfClassMb{2048, 3072, 8192};
    // Has to come before the title, which picks its settings by the memory it finds. A class
    // outside 0 to 2 throws.
    The<Device>().memory_mb = kMemoryOfClassMb.at(device_class);
    app.ShowTitle();
    app.engine.RunFrame();
    The<Scenes>().Load("MainMenu");
    app.engine.RunFrame();
}

MainGameplay& ContinueCareer(App& app, CityId city) {
    // The profile is written before the game starts, so that it starts from these values.
    Level::SetMap(std::to_string(city));
    Level::SetSavedOnce(true);
    Level::SetUpdateSync(true);
    Level::SetSetDrivingPopup(true);
    Level::SetTutorial(Level::kTutorialDone);
    Level::SetFatigue(Fatigue::kRested);
    Level::SetMirrorsMode(kBothMirrors);
    app.StartGame();
    while (!MainGameplay::global_go) app.engine.RunFrame();
    return *MainGameplay::Find();
}

void TakeLoad(App& app, MainGameplay& main, CityId destination) {
    constexpr double kCoverSeconds = 1;
    while (!main.HasStarted()) app.engine.RunFrame();
    main.StartJobOnTheRoad({.cargo = kCargoElectronics, .dest_city = destination, .distance = 500, .reward = 5000},
                           main.truck->Owner().Rotation());
    app.engine.RunFor(kCoverSeconds);
}

}  // namespace fw::bench
