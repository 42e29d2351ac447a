#include "game/vehicle/truck_tuning.h"

#include <iterator>

#include <fmt/format.h>

#include "game/profile/level.h"

namespace fw {
namespace {

constexpr int kLastCountryFlag = 20;
constexpr std::string_view kMakersFlag = "mardok";
constexpr std::string_view kFlagNames[] = {
    "Austria",  "Belgium",  "Bulgaria", "Czech-republic", "Denmark",        "Finland",  "Germany", "Greece",
    "Hungary",  "Iceland",  "Ireland",  "Lithuania",      "Norway",         "Poland",   "Romania", "Serbia",
    "Slovakia", "Slovenia", "Spain",    "Ukraine",        "United-Kingdom", "ac milan", "arsenal", "Barcelona",
    "CHELSEA",  "inter",    "juventus", "Lyon",           "manchester",
};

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

std::string_view FlagName(int flag_id) {
    return flag_id >= 0 && flag_id < std::ssize(kFlagNames) ? kFlagNames[flag_id] : kMakersFlag;
}

std::string FlagTexturePath(int flag_id) {
    return flag_id <= kLastCountryFlag ? fmt::format("Flags/{}-flag-small", FlagName(flag_id))
                                       : fmt::format("Flags/Football/{}", FlagName(flag_id));
}

}  // namespace fw
