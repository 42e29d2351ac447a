// PENDING: the garage and the pause menu's panels. Until then a bare stage and three buttons.
#include "content/scenes/garage_set.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/ui/panel_file.h"
#include "game/gameplay/main_gameplay.h"
#include "game/ui/panel_bindings.h"
#include "game/ui/pause_menu.h"

namespace fw {

void AddGarage(Object& hud) {
    Object& garage = NewObject("Garage", {{0, -500, 0}});
    garage.AddChild("SpawnGarage");
    garage.AddChild("GarageLight", {}, Euler(50, 200, 0)).Add<Light>(LightType::kSun);
    auto& camera = garage.AddChild("GarageCamera", {-9, 2.5, 9}, Euler(4, 160, 0)).Add<Camera>();
    camera.backdrop = Backdrop::kColor;
    // The view ends after 100, far short of height 0, which is 497.5 above the camera.
    camera.far_clip = 100;
    garage.Add<PauseMenu>();

    ui::Bindings bindings = PanelBindings();
    // Each handler finds the gameplay object when its button is pressed, so none has to exist
    // while the panel is being built and no pointer to it is kept.
    bindings.On("PauseBtnResume", [] { MainGameplay::Find()->Pause(false); });
    bindings.On("PauseBtnPhotoMode", [] { MainGameplay::Find()->PhotoMode(true); });
    bindings.On("PauseBtnMainMenu", [] { MainGameplay::Find()->MainMenu(); });
    // The handlers must be in the bindings before they are passed on here.
    ui::LoadPanels(hud, "hud/pause.yaml", bindings);
}

}  // namespace fw
