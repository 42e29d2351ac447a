#include "content/scenes/main_menu/main_menu_scene.h"

#include "content/scenes/main_menu/city_choice_map.h"
#include "content/scenes/main_menu/menu_stage.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/art.h"
#include "engine/scene/scene.h"
#include "engine/ui/panel_file.h"
#include "game/multiplayer/main_menu_gpgs.h"
#include "game/services/cloud_save.h"
#include "game/services/future_ad.h"
#include "game/services/plugins_wrapper.h"
#include "game/ui/main_menu/career_summary.h"
#include "game/ui/main_menu/cities.h"
#include "game/ui/main_menu/main_menu.h"
#include "game/ui/main_menu/main_menu_buttons.h"
#include "game/ui/main_menu/menu_showroom.h"
#include "game/ui/main_menu/options.h"
#include "game/ui/main_menu/text_input.h"
#include "game/vehicle/vehicle_resources.h"

namespace fw {
namespace {

constexpr const char* kPanelFiles[] = {"menu/frame.yaml",    "menu/main.yaml",        "menu/new_game.yaml",
                                       "menu/settings.yaml", "menu/multiplayer.yaml", "menu/dialogs.yaml"};
constexpr double kMusicVolume = 0.6;

void AddPanels(Object& scripts) {
    const ui::Bindings bindings = MainMenu_Buttons(scripts);
    for (const char* file : kPanelFiles) ui::LoadPanels(scripts, file, bindings);

    scripts.Require("Panel_Stats/main_obj").Add<CareerSummary>();
    scripts.Require("Panel_Settings/main_obj").Add<Options>();
    scripts.Require("Panel_NewGame").Add<Cities>();
    AddCityButtons(scripts.Require("city_map"));
    for (const ui::TextInput* input : scripts.AllInTree<ui::TextInput>()) input->Owner().Add<TextInput>();
}

void BuildMainMenuScene(Scene& scene) {
    AddVehicleResources();
    BuildMenuStage();

    Object& scripts = scene.AddRoot("Scripts");
    scripts.Add<AudioListener>();
    scripts.Add<MenuShowroom>();
    scripts.Add<MainMenu>();
    scripts.Add<MainMenu_GPGS>();
    scripts.Add<PluginsWrapper>();
    scripts.Add<FutureAd>();
    scripts.Add<CloudSave>();
    scripts.AddChild("menu_theme")
        .Add<AudioSource>(The<Art>().Load<AudioClip>("Sounds/menu_theme"), kMusicVolume)
        .loop = true;
    AddPanels(scripts);
}

}  // namespace

void RegisterMainMenuScene() {
    RegisterCityChoiceMap();
    The<Scenes>().Register("MainMenu", BuildMainMenuScene);
}

}  // namespace fw
