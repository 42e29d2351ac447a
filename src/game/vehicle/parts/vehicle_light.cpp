/*
 * Switches lamps by material, colour or flares, and remembers the state last applied so that
 * repeated calls do no work.
 */
#include "game/vehicle/parts/vehicle_light.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/art.h"

namespace fw {

void VehicleLight::TurnLight(bool on) {
    // Without `applied_`, a first call to turn off would be skipped, as `on_` starts out false.
    if (applied_ && on == on_) return;
    on_ = on;
    applied_ = true;
    if (interior_light) {
        Owner().Require<MeshRenderer>().OwnMaterial().color = on ? interior_color_on : interior_color_normal;
        return;
    }
    if (doubleMat)
        Owner().Require<MeshRenderer>().materials.assign(2, on ? matOn : matOff);
    else if (!halo)
        Owner().Require<MeshRenderer>().SetMaterial(on ? matOn : matOff);
    if (has_flares)
        for (Object* flare : flares) flare->SetActive(on);
}

void VehicleLight::AddFlare(const std::string& flare_path, Object& place) {
    flares.emplace_back(Instantiate(flare_path, place));
    // The new flare has not had the lamp's state yet, so the next TurnLight must act even if
    // nothing changed.
    applied_ = false;
}

void LightGroup::Turn(bool on) const {
    for (VehicleLight* light : lights_) light->TurnLight(on);
}

bool LightGroup::IsOn() const { return !IsEmpty() && std::ranges::all_of(lights_, &VehicleLight::IsOn); }

}  // namespace fw
