/*
 * Hangs a halo on each marked child once, when the component is created. After that, Show switches
 * the halos on or off, and only when the wanted lights differ from those shown last.
 */
#include "game/world/traffic/traffic_lamps.h"

#include "engine/scene/art.h"

namespace fw {

void TrafficLamps::OnCreate() {
    static constexpr struct {
        std::string_view place;
        const char* art;
        bool Lit::*is_lit;
    } kKinds[] = {
        {"ref_far", "VehicleComponents/halo_far", &Lit::headlights},
        {"ref_poz_spate", "VehicleComponents/halo_stop2", &Lit::tail_lights},
        {"ref_stop", "VehicleComponents/halo_stop2", &Lit::stop_lights},
        {"ref_blinker_left", "VehicleComponents/halo_blink", &Lit::left_blinkers},
        {"ref_blinker_right", "VehicleComponents/halo_blink", &Lit::right_blinkers},
    };
    for (Object* place : Owner().Children())
        for (const auto& kind : kKinds) {
            if (place->name != kind.place) continue;
            Object& halo = Instantiate(kind.art, *place);
            // A new Lit has every flag false, so the halo must start dark as well: Show returns
            // early while nothing changes and would leave it burning.
            halo.SetActive(false);
            lamps_.push_back({halo, kind.is_lit});
        }
}

void TrafficLamps::Show(const Lit& lit) {
    if (std::exchange(shown_, lit) == lit) return;
    for (const Lamp& lamp : lamps_) lamp.halo->SetActive(lit.*lamp.is_lit);
}

}  // namespace fw
