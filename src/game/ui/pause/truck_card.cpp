/*
 * Shows a truck's figures on a panel, as numbers and as round gauges. TruckCard binds its gauges
 * to the same panel and adds the odometer, which comes from the profile and not from the vehicle.
 * Nothing is kept between calls but the widgets, so Show must be called again for another truck.
 */
#include "game/ui/pause/truck_card.h"

#include "engine/ui/label.h"
#include "engine/ui/localization.h"
#include "engine/ui/sprite.h"
#include "game/profile/level.h"
#include "game/ui/bind_by_name.h"
#include "game/vehicle/vehicle.h"

namespace fw {
namespace {

// What fills a gauge. The best of the range comes close.
constexpr double kFullPower = 1000;   // hp
constexpr double kFullTorque = 4000;  // Nm
constexpr double kFullWeight = 9000;  // kg

constexpr double kOdometerPerStoredKm = 5;

std::string Odometer(double stored_km) {
    // Only a stored distance of exactly zero counts as new. A stored 1200 is shown as 6000, and a
    // stored 0.05 as "0".
    return stored_km == 0 ? Localize("TruckNew") : fmt::format("{:.0f}", stored_km * kOdometerPerStoredKm);
}

}  // namespace

TruckGauges::TruckGauges(const Object& panel) {
    FW_BIND(panel, truck_hp);
    FW_BIND(panel, truck_torque);
    FW_BIND(panel, truck_weight);
    FW_BIND(panel, circle_progress_hp);
    FW_BIND(panel, circle_progress_torque);
    FW_BIND(panel, circle_progress_tons);
}

void TruckGauges::Show(const Vehicle& truck) const {
    truck_hp->SetText(std::to_string(truck.hp));
    truck_torque->SetText(std::to_string(truck.torque));
    truck_weight->SetText(std::to_string(truck.weight));
    // The full values are doubles, so whole figures keep their fraction: 750 hp fills 0.75 of the
    // circle.
    circle_progress_hp->fill = truck.hp / kFullPower;
    circle_progress_torque->fill = truck.torque / kFullTorque;
    circle_progress_tons->fill = truck.weight / kFullWeight;
}

TruckCard::TruckCard(const Object& panel) : gauges_(panel) { FW_BIND(panel, truckDistanceValue); }

void TruckCard::Show(const Vehicle& truck) const {
    gauges_.Show(truck);
    // Looked up by the vehicle's id, so every vehicle object with that id shows the same distance.
    truckDistanceValue->SetText(Odometer(Level::GetTruckDistance(truck.veh_id)));
}

}  // namespace fw
