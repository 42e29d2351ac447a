#pragma once

#include <array>

#include "engine/scene/handle.h"
#include "game/driving_mode.h"

namespace fw {

class HShifter;
class Object;
namespace ui {
class Picture;
class Slider;
class Widget;
}  // namespace ui

DrivingMode StoredDrivingMode();

enum class Transmission { kAutomatic, kManual, kHShifter };

// The steering, pedals, gear levers and mirrors of the HUD's side panels, of which the settings show only some.
class DrivingControls {
public:
    Handle<HShifter> hShifter;
    Handle<ui::Slider> slider_gear;
    Handle<ui::Picture> ui_mirror_left, ui_mirror_right, minimap_picture;

    explicit DrivingControls(const Object& hud);

    void ShowSteering(DrivingMode mode) const;
    void ShowPedals(DrivingMode mode, bool sliders) const;
    void ShowGearbox(Transmission transmission) const;
    // Takes a HeadlightPhase.
    void ShowHeadlights(int phase) const;
    void ShowMirrors(bool left, bool right, bool switchable) const;

private:
    Handle<Object> Container_SteeringButtons, ui_steering_wheel, room_for_wheel;
    Handle<Object> btn_clutch, container_normalpedals, container_normalpedals2;
    Handle<Object> container_sliderpedals, container_sliderpedals2;
    Handle<Object> automatic_gearbox, manual_gearbox, hshifter_gearbox;
    std::array<Handle<ui::Widget>, 2> gear_readouts;  // of the manual gearbox, on both dashboards
    Handle<Object> headlights_off, headlights_low, headlights_high;
    Handle<Object> btn_mirror_off, ui_mirror_l, ui_mirror_r;
};

}  // namespace fw
