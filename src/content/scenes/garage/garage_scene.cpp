#include "content/scenes/garage/garage_scene.h"

#include "content/scenes/garage/floor_reflection.h"
#include "content/scenes/garage/hall.h"
#include "content/scenes/garage/tuning_pictures.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/art.h"
#include "engine/ui/panel_file.h"
#include "game/cameras/cam_touch_garage.h"
#include "game/layers.h"
#include "game/services/cloud_save.h"
#include "game/ui/pause/garage_camera.h"
#include "game/ui/pause/pause_buttons.h"
#include "game/ui/pause/pause_menu.h"

namespace fw {
namespace {

constexpr Vec3 kPlace{0, -2000, 0};  // farther under the roads than any camera up there sees

// The truck shows its face and its driver's side, to the right of the panels.
constexpr Vec3 kEye{0, 1.65, -11.2};
constexpr Vec3 kGaze{-1.7, -12.2, 0};
constexpr double kFieldOfView = 37;
constexpr Vec3 kOrbitCenter{0, 1.75, 0};
constexpr double kOrbitRadius = 10.4;

// From back to front.
constexpr const char* kPanelFiles[] = {"main", "garage", "tuning", "drivers", "dialogs"};

void AddCamera(Object& garage) {
    Object& object = garage.AddChild("GarageCamera", kEye, Euler(kGaze));
    auto& camera = object.Add<Camera>();
    camera.field_of_view = kFieldOfView;
    camera.far_clip = 4 * hall::kHalfSide;
    camera.backdrop = Backdrop::kColor;

    auto& orbit = object.Add<CamTouchGarage>();
    orbit.target = garage.AddChild("orbit_center", kOrbitCenter);
    orbit.distance = kOrbitRadius;
    orbit.xSpeed = 0.4;
    orbit.ySpeed = 0.2;
    orbit.height_adjustment = 9;
    object.Add<GarageCamera>();
}

// A warm key light from over the viewer's shoulder, and a cool one that draws the truck's far edge.
void AddLights(Object& holder) {
    holder.AddChild("key", {}, Euler(47, 18, 0)).Add<Light>(LightType::kSun, Color::Hex(0xfff3e2), 1.15);
    holder.AddChild("rim", {6.5, 4, -1.5}).Add<Light>(LightType::kPoint, Color::Hex(0xcfe2ff), 0.9, 13);
}

void AddPanels(Object& hud, PauseMenu& menu) {
    const ui::Bindings buttons = Pause_Buttons(menu);
    ui::LoadPanels(hud, "pause/frame.yaml", buttons);
    Object& panels = hud.Require("pause_panels");
    for (const char* file : kPanelFiles) ui::LoadPanels(panels, fmt::format("pause/{}.yaml", file), buttons);
}

}  // namespace

void RegisterGarageArt() {
    RegisterHall();
    RegisterTuningPictures();
}

void AddGarage(Object& hud) {
    Object& garage = NewObject("Garage", {kPlace});
    garage.SetLayer(kLayerGarage);
    garage.AddChild("SpawnGarage", {}, Yaw(hall::kTruckHeading));
    AddCamera(garage);

    // Active only while the player is in the garage.
    Object& lit = garage.AddChild("GarageLight");
    lit.SetActive(false);
    AddLights(lit);
    Instantiate("Garage/hall", lit);
    if (hall::HasPolishedFloor()) lit.AddChild("truck_reflection").Add<FloorReflection>();

    garage.Add<CloudSave>();
    AddPanels(hud, garage.Add<PauseMenu>());
}

}  // namespace fw
