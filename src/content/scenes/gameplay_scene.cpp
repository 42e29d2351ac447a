/*
 * Assembles the gameplay scene in a fixed order: resources and world first, then cameras,
 * interface and garage, and the controlling MainGameplay at the end. Later steps look up what
 * earlier ones made, such as panels by name or companies by type, so moving a step can leave it
 * without what it needs. Scenes gets the builder under the name "Gameplay".
 */
#include "content/scenes/gameplay_scene.h"

#include "content/scenes/camera_rig.h"
#include "content/scenes/garage/garage_scene.h"
#include "content/sounds/cb_chatter.h"
#include "content/world/gameplay_world.h"
#include "content/world/ground_materials.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/texture.h"
#include "engine/scene/art.h"
#include "engine/scene/pool.h"
#include "engine/scene/scene.h"
#include "engine/ui/panel_file.h"
#include "engine/weather/weather_system.h"
#include "game/debug/debug_panel_ui.h"
#include "game/gameplay/cinematic_intro.h"
#include "game/gameplay/controls/input_controller.h"
#include "game/gameplay/hud/screen_rain.h"
#include "game/gameplay/main_gameplay.h"
#include "game/multiplayer/gameplay_gpgs.h"
#include "game/profile/company.h"
#include "game/services/achievements_wrapper.h"
#include "game/ui/popup.h"
#include "game/vehicle/effects/planar_realtime_reflection.h"
#include "game/vehicle/effects/vehicle_realtime_reflection.h"
#include "game/vehicle/vehicle_resources.h"

namespace fw {
namespace {

// From back to front.
constexpr const char* kRoadPanels[] = {"dashboard", "left", "right",    "on_foot", "radio",
                                       "roadside",  "jobs", "tutorial", "veils"};

enum class Playing { kOnce, kLooped };
enum class InPause { kHeld, kHeard };

// `name` becomes the name of the child object, and `clip` is looked up under "Sounds/". A sound
// plays once and is held in a pause unless its row says otherwise. The values go by position, so a
// row that wants kHeard must state `playing` as well.
constexpr struct {
    const char *name, *clip;
    double volume;
    Playing playing = Playing::kOnce;
    InPause in_pause = InPause::kHeld;
} kSounds[] = {
    {"coins_sound", "coins", 0.7, Playing::kOnce, InPause::kHeard},
    {"jobdone_sound", "job_done", 0.8},
    {"fuel_refill_audio", "fuel_refill", 0.7, Playing::kLooped},
    {"repair_audio", "repair", 0.7, Playing::kLooped},
    {"eat_food", "eat", 0.7},
    {"yawn_audio", "yawn", 0.7},
    {"police_sound", "police_siren", 0.6},
    {"police_chatter", "police_chatter", 0.7},
    {"pause_theme_song", "pause_theme", 0.5, Playing::kLooped, InPause::kHeard},
    {"camera_shutter", "camera_shutter", 0.8, Playing::kOnce, InPause::kHeard},
};

void AddSounds(Object& holder) {
    for (const auto& sound : kSounds) {
        const auto clip = The<Art>().Load<AudioClip>(std::string("Sounds/") + sound.clip);
        auto& source = holder.AddChild(sound.name).Add<AudioSource>(clip, sound.volume);
        source.loop = sound.playing == Playing::kLooped;
        // Sounds marked kHeard go on while the game is paused, as the pause theme must.
        source.ignore_pause = sound.in_pause == InPause::kHeard;
    }
}

void AddReflections() {
    Object& reflections = NewObject("Reflections");
    reflections.Add<VehicleRealtimeReflection>();
    // Takes the paving from the shared ground materials, so that the reflection belongs to the
    // same material as the ground.
    reflections.Add<PlanarRealtimeReflection>(LoadGroundMaterials().paving);
}

Object& AddHud() {
    Object& interface = NewObject("Interface");
    // Comes before any panel, because each panel is loaded with this controller's handlers.
    auto& input = interface.Add<InputController>();
    const auto load = [&](Object& parent, const std::string& file) {
        ui::LoadPanels(parent, "hud/" + file + ".yaml", input.Handlers());
    };

    // This file has to be loaded first: it brings "HUD" and "road_view", which the lines below
    // require and fill.
    load(interface, "hud");
    Object& hud = interface.Require("HUD");
    Object& road_view = hud.Require("road_view");
    for (const char* file : kRoadPanels) load(road_view, file);
    // Added after the road panels, so that a popup lies in front of them. The photo and cover
    // panels go into `hud` itself, outside road_view.
    AddPopup(road_view);
    load(hud, "photo");
    load(hud, "covers");
    // Waits until all panels are loaded, so that the whole interface is there to be equipped.
    input.EquipTouchControls(hud);
    // "rainDrops" comes with the panels, so it can't be found any earlier.
    hud.Require("rainDrops").Add<ScreenRain>();
    return hud;
}

void BuildGameplay(Scene&) {
    AddVehicleResources();
    AddCitiesAndCompanies();
    AddFerryLandings();
    AddFlatMap();
    NewObject("Weather").Add<WeatherSystem>();
    AddReflections();
    NewObject("trafficPool").Add<Pool>("Traffic/");
    BuildMainCamera();
    BuildMinimap();

    // The garage is built into this interface, so the HUD has to exist before it.
    Object& hud = AddHud();
    AddGarage(hud);
    NewObject("CinematicIntro").Add<CinematicIntro>();
    BuildCBRadio(NewObject("CBRadio"));
    NewObject("Multiplayer").Add<Gameplay_GPGS>();
    NewObject("Achievements").Add<AchievementsWrapper>();
    AddDebugTools();

    // Last, so that all it commands is awake before it.
    Object& main = NewObject("Main");
    // The sounds become children of the object that MainGameplay joins on the next line, and are
    // there before it.
    AddSounds(main);
    MainGameplay& gameplay = main.Add<MainGameplay>();
    gameplay.hdr_cubemap = The<Art>().Load<CubeMap>("VehicleComponents/hdr_cubemap");
    // Finds the companies in the scene, so it has to run after AddCitiesAndCompanies. One added
    // later would not get its `main` from here.
    for (Company* company : FindAll<Company>()) company->main = gameplay;
}

}  // namespace

// Hands over the function without calling it, so registering needs none of the objects that the
// scene is made of.
void RegisterGameplayScene() { The<Scenes>().Register("Gameplay", BuildGameplay); }

}  // namespace fw
