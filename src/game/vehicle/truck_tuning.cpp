/*
 * Gathers what the profile stores for one truck into a single TruckTuning, and turns a flag id
 * into the path of its texture.
 */
#include "game/vehicle/truck_tuning.h"

#include <iterator>

#include <fmt/format.h>

#include "game/profile/level.h"
#include "game/vehicle/vehicle.h"

namespace fw {
namespace {

// The last id that FlagTexturePath looks up among the countries; the teams follow from 21.
constexpr int kLastCountryFlag = 20;

}  // namespace

TruckTuning StoredTuning(int truck_id) {
    return {
        .bullbar = Level::GetVehicleBullbar(truck_id),
        .topbar = Level::GetVehicleTopbar(truck_id),
        .antenna = Level::GetVehicleAntenna(truck_id),
        .leds = Level::GetVehicleLeds(truck_id),
        .beacon = Level::GetVehicleBeacon(truck_id),
        .small_flags = Level::GetVehicleSmallFlags(truck_id),
        .big_flags = Level::GetVehicleBigFlags(truck_id),
        .wheels = Level::GetVehicleWheels(truck_id),
        .paint = Level::GetVehiclePaint(truck_id),
        .color = Level::GetVehicleColor(truck_id),
        .nameplate = Level::GetVehicleNameplate(truck_id),
        .company = Level::GetVehicleCompany(truck_id),
    };
}

std::string FlagTexturePath(int flag_id) {
    // Id 20 still gives a "-flag-small" path, while 21 is the first under Flags/Football. A
    // negative id such as kNoPart also takes the country form.
    return flag_id <= kLastCountryFlag ? fmt::format("Flags/{}-flag-small", Vehicle::ChangeFlags(flag_id))
                                       : fmt::format("Flags/Football/{}", Vehicle::ChangeFlags(flag_id));
}

}  // namespace fw
