#include "viewer/truck_dressing.h"

#include "engine/core/error.h"
#include "game/vehicle/vehicle.h"
#include "game/vehicle/vehicle_resources.h"
#include "viewer/viewer_options.h"

namespace fw {
namespace {

constexpr std::pair<std::string_view, int TruckTuning::*> kParts[] = {
    {"bullbar", &TruckTuning::bullbar},     {"topbar", &TruckTuning::topbar},
    {"antenna", &TruckTuning::antenna},     {"leds", &TruckTuning::leds},
    {"beacon", &TruckTuning::beacon},       {"small_flags", &TruckTuning::small_flags},
    {"big_flags", &TruckTuning::big_flags}, {"wheels", &TruckTuning::wheels},
    {"paint", &TruckTuning::paint}};

void Wear(TruckTuning& tuning, const std::string& item) {
    const std::size_t equals = item.find('=');
    if (equals == std::string::npos) throw Error("\"{}\" is not PART=VALUE", item);
    const std::string name = item.substr(0, equals), value = item.substr(equals + 1);
    const auto* part = std::ranges::find_if(kParts, [&](const auto& known) { return known.first == name; });
    if (part != std::end(kParts))
        tuning.*part->second = std::stoi(value);
    else if (name == "nameplate")
        tuning.nameplate = value;
    else if (name == "company")
        tuning.company = value;
    else if (const std::optional<Color> color = Color::Parse(value); name == "color" && color)
        tuning.color = *color;
    else
        throw Error("A truck cannot wear \"{}\"", item);
}

}  // namespace

void DressIfTruck(Object& subject, const ViewerOptions& options) {
    auto* truck = subject.Get<Vehicle>();
    if (!truck) return;
    AddVehicleResources();
    truck->InitVehicle(options.driven ? VehicleMode::Driven : VehicleMode::Showroom);
    TruckTuning tuning = StoredTuning(truck->veh_id);
    for (const std::string& item : options.tuning) Wear(tuning, item);
    truck->SetTuning(tuning);
    truck->Headlights(options.headlights);
}

}  // namespace fw
