/*
 * Sets up one game's controller and clears up after it. Creation first fills the handles to the
 * rest of the scene, then applies the test switches to the player's data, and only then starts the
 * Init routine, so the routine finds both in place. Destruction resets the settings that outlive
 * the controller. The small queries in between read the bound handles and therefore need a created
 * controller, and those about the truck or the city need a truck or a city as well.
 */
#include "game/gameplay/main_gameplay.h"

#include <charconv>

#include "engine/audio/audio_source.h"
#include "engine/core/error.h"
#include "engine/scene/scene.h"
#include "engine/weather/weather_system.h"
#include "game/cameras/camera_controller.h"
#include "game/cameras/minimap.h"
#include "game/debug/gameplay_data.h"
#include "game/gameplay/cb_radio.h"
#include "game/gameplay/cinematic_intro.h"
#include "game/gameplay/climate.h"
#include "game/gameplay/controls/input_controller.h"
#include "game/gameplay/controls/touch_steering_wheel.h"
#include "game/gameplay/hud/frame_rate_counter.h"
#include "game/gameplay/main_gameplay_state.h"
#include "game/multiplayer/gameplay_gpgs.h"
#include "game/profile/city.h"
#include "game/profile/level.h"
#include "game/services/achievements_wrapper.h"
#include "game/services/plugins_wrapper.h"
#include "game/ui/fly_panel.h"
#include "game/ui/pause/pause_menu.h"
#include "game/ui/popup.h"
#include "game/vehicle/physics/vehicle_controller.h"
#include "game/vehicle/vehicle.h"
#include "game/world/map.h"

namespace fw {
namespace {

constexpr int kTestMoney = 1'000'000;
constexpr int kTestGold = 20'000;

// The values go through Level's own setters, so later readers can't tell them from earned ones.
// The frame rate counter depends on testMode alone, while each other step has its own switch.
void ApplyTestSwitches(const GameplayData& switches) {
    if (!switches.testMode) return;
    if (switches.testModeVehicle) Level::SetVehicle(switches.testModeVehicleValue);
    if (switches.testCoin) {
        Level::SetMoney(kTestMoney);
        Level::SetGold(kTestGold);
    }
    if (switches.testModeLevel) Level::SetLevel(switches.testModeLevelValue);

    Object& counter = RequireObject("HUD/framerateCounter");
    counter.Add<FrameRateCounter>();
    counter.SetActive(true);
}

// The scene has exactly one of each of these.
template <typename T>
void BindOnly(Handle<T>& handle) {
    const std::vector<T*> found = FindAll<T>();
    // None is as bad as two: either stops the game at load, so the rest of the code can use these
    // handles without checking them.
    if (found.size() != 1) throw Error("The scene \"Gameplay\" has {} of {}", found.size(), typeid(T).name());
    handle = found.front();
}

}  // namespace

// Reads the owners of main_camera and weather_system, so both must be bound before a State is
// made.
MainGameplay::State::State(MainGameplay& main, const Object& hud)
    : keys(main), gauges(hud), controls(hud), garage(main.main_camera->Owner(), main.weather_system->Owner()) {}

MainGameplay::MainGameplay() = default;
MainGameplay::~MainGameplay() = default;

MainGameplay* MainGameplay::Find() {
    // Only root objects are looked at, and the first one named "Main" ends the search, whatever
    // components it has.
    for (const auto& scene : The<Scenes>().Loaded())
        for (const Object* root : scene->Roots())
            if (root->name == "Main") return root->Get<MainGameplay>();
    return nullptr;
}

void MainGameplay::OnCreate() {
    BindScene();
    ApplyTestSwitches(The<GameplayData>());
    Level::SetPurchasedVehicle(0, true);
    last_update_showslowdown = Now();
    StartRoutine(Init());
}

void MainGameplay::BindScene() {
    const Object& hud_root = RequireObject("HUD");
    panels.Bind(hud_root);
    hud.Bind(hud_root);
    sounds.Bind(Owner());
    BindOnly(main_camera);
    BindOnly(minimap);
    BindOnly(popup);
    BindOnly(pause_menu);
    BindOnly(inputController);
    BindOnly(canvas_swheel);
    BindOnly(cinematic_intro);
    BindOnly(cb_radio);
    BindOnly(multiplayer_gpgs);
    BindOnly(ach_wrapper);
    BindOnly(weather_system);
    SpawnGarage = RequireObject("SpawnGarage");
    cities.resize(kCityCount);
    // An id outside 0 to kCityCount - 1 makes at() throw. Of two cities with the same id, the one
    // found later stays.
    for (City* city : FindAll<City>()) cities.at(city->id) = city;
    state_ = std::make_unique<State>(*this, hud_root);
}

void MainGameplay::OnStart() {
    if (!Level::GetControllerConnected()) PluginsWrapper::CreateGameplayBanner(true);
    if (Level::multiplayer) {
        // Shown under the cover, so that the chat is awake before its first line comes.
        panels.Panel_Multiplayer->Show(false);
        panels.Mp_Top_Panel->SetActive(true);
        pause_menu->HideSinglePlayerButtons();
    }
    DoAchievements();
}

void MainGameplay::OnDestroy() {
    // These flags are static, and the clock and the audio belong to the engine, so what a game
    // left in them would carry over into the next scene.
    paused = photomode = global_go = anypanel_open = false;
    The<Clock>().time_scale = 1;
    The<Audio>().paused = false;
    The<Audio>().volume = Level::GetVolume();
}

// Dereferences the truck, so it may be called only once one is built; the frame methods check `go`
// first.
VehicleController& MainGameplay::Controls() const { return *truck->vehicleController; }

bool MainGameplay::HearsDrivingKeys() const { return state_->keys.Listening(); }

// Every marker bears one of the cities' ids.
int MainGameplay::GetCurrCity() const { return ParseCityId(map->id).value_or(0); }

bool MainGameplay::IsNight() const { return IsNightAt(weather_system->hour); }

bool MainGameplay::IsRaining() const { return weather_system->IsRaining(); }

Color MainGameplay::HexToColor(std::string_view hex) {
    std::uint32_t rgb = 0;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), rgb, 16);
    // Each test catches something else: the length a short form such as "fff", the error a text
    // without a leading digit, and the end pointer a text such as "12GG00", where the conversion
    // succeeds with 0x12 and stops at the G.
    if (hex.size() != 6 || error != std::errc{} || end != hex.data() + hex.size())
        throw Error("\"{}\" is not a colour of six hexadecimal digits", hex);
    return Color::Hex(rgb);
}

}  // namespace fw
