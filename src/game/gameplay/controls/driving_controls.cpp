/*
 * Finds the HUD's driving widgets in the constructor, then switches them on and off to suit the
 * settings. The Show methods keep no state of their own: each works from its arguments on its own
 * set of widgets, so they can be called in any order and repeated. StoredDrivingMode turns the
 * number kept in Level into the enum.
 */
#include "game/gameplay/controls/driving_controls.h"

#include "engine/ui/picture.h"
#include "engine/ui/slider.h"
#include "engine/ui/widget.h"
#include "game/gameplay/controls/h_shifter.h"
#include "game/profile/level.h"
#include "game/ui/bind_by_name.h"
#include "game/vehicle/vehicle.h"

namespace fw {

DrivingMode StoredDrivingMode() { return static_cast<DrivingMode>(Level::GetDrivingMode()); }

DrivingControls::DrivingControls(const Object& hud) {
    FW_BIND(hud, hShifter);
    FW_BIND(hud, slider_gear);
    FW_BIND(hud, ui_mirror_left);
    FW_BIND(hud, ui_mirror_right);
    FW_BIND(hud, minimap_picture);
    FW_BIND(hud, Container_SteeringButtons);
    FW_BIND(hud, ui_steering_wheel);
    FW_BIND(hud, room_for_wheel);
    FW_BIND(hud, btn_clutch);
    FW_BIND(hud, container_normalpedals);
    FW_BIND(hud, container_normalpedals2);
    FW_BIND(hud, container_sliderpedals);
    FW_BIND(hud, container_sliderpedals2);
    FW_BIND(hud, automatic_gearbox);
    FW_BIND(hud, manual_gearbox);
    FW_BIND(hud, hshifter_gearbox);
    // The handle goes to the parent of each value label, so ShowGearbox sets the alpha of that
    // parent and not of the label.
    for (int i = 0; i < 2; ++i)
        gear_readouts[i] = hud.Require(i == 0 ? "val_gear" : "val_gear2").Parent()->Require<ui::Widget>();
    FW_BIND(hud, headlights_off);
    FW_BIND(hud, headlights_low);
    FW_BIND(hud, headlights_high);
    FW_BIND(hud, btn_mirror_off);
    FW_BIND(hud, ui_mirror_l);
    FW_BIND(hud, ui_mirror_r);
}

void DrivingControls::ShowSteering(DrivingMode mode) const {
    Container_SteeringButtons->SetActive(mode == DrivingMode::SteerButtons);
    room_for_wheel->SetActive(mode == DrivingMode::OnScreenWheel);
    // Other modes leave ui_steering_wheel as it is; only RealMode touches it, to switch it off.
    if (mode == DrivingMode::RealMode) ui_steering_wheel->SetActive(false);
}

// Each layout has two containers, and the one without a 2 in its name also needs RealMode: with
// sliders in another mode, container_sliderpedals2 is the only container on.
void DrivingControls::ShowPedals(DrivingMode mode, bool sliders) const {
    const bool has_clutch = mode == DrivingMode::RealMode;
    btn_clutch->SetActive(has_clutch);
    container_normalpedals->SetActive(!sliders && has_clutch);
    container_normalpedals2->SetActive(!sliders);
    container_sliderpedals->SetActive(sliders && has_clutch);
    container_sliderpedals2->SetActive(sliders);
}

void DrivingControls::ShowGearbox(Transmission transmission) const {
    automatic_gearbox->SetActive(transmission == Transmission::kAutomatic);
    manual_gearbox->SetActive(transmission == Transmission::kManual);
    hshifter_gearbox->SetActive(transmission == Transmission::kHShifter);
    // Faded rather than hidden, so that the dashboard keeps its shape.
    for (ui::Widget* readout : gear_readouts) readout->alpha = transmission == Transmission::kManual ? 1 : 0;
}

// A phase that matches none of the three values hides all three lamps.
void DrivingControls::ShowHeadlights(int phase) const {
    headlights_off->SetActive(phase == kHeadlightsOff);
    headlights_low->SetActive(phase == kLowBeam);
    headlights_high->SetActive(phase == kHighBeam);
}

void DrivingControls::ShowMirrors(bool left, bool right, bool switchable) const {
    ui_mirror_l->SetActive(left);
    ui_mirror_r->SetActive(right);
    btn_mirror_off->SetActive(switchable);
}

}  // namespace fw
