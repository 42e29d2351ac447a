// The road talks to the truck through trigger zones, whose tags say what they are.
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "game/gameplay/main_gameplay.h"
#include "game/profile/city.h"
#include "game/profile/company.h"
#include "game/profile/job.h"
#include "game/profile/level.h"
#include "game/ui/fly_panel.h"
#include "game/ui/popup.h"
#include "game/vehicle/physics/vehicle_controller.h"
#include "game/vehicle/trailer.h"
#include "game/vehicle/vehicle.h"
#include "game/world/car_wash.h"
#include "game/world/coin3d.h"
#include "game/world/map.h"
#include "game/world/point.h"
#include "game/world/police.h"
#include "game/world/radar.h"
#include "game/world/traffic/barrier.h"
#include "game/world/traffic/cale_ferata.h"

namespace fw {
namespace {

// Exactly 40 still passes.
constexpr double kPointSpeedLimitKmh = 40;
constexpr double kSecondsBetweenSlowDowns = 5;
constexpr double kSecondsBetweenRedLights = 5;
constexpr double kRadarToleranceKmh = 3;
// The sums are also written out in the texts given to Fine, so a new amount must be changed in
// both places.
constexpr int kMissedWeighbridgeFine = 1500;  // euros
constexpr int kAvoidedPoliceFine = 2500;

// The points that ask only for a low speed.
constexpr struct {
    std::string_view tag;
    void (MainGameplay::*serve)();
} kPlainPoints[] = {
    {"point_gas", &MainGameplay::PointFuel},       {"point_service", &MainGameplay::PointService},
    {"point_sleep", &MainGameplay::PointSleep},    {"point_eat", &MainGameplay::PointEat},
    {"point_ferry", &MainGameplay::FerryToLondon}, {"point_ferry2", &MainGameplay::FerryToFrance},
};

// Leaving one of these brings its marker back. "point_weight" and "point_police" are not listed,
// so theirs stay hidden on exit.
constexpr std::string_view kPointsThatReturn[] = {
    "point_gas",   "point_service", "point_sleep", "point_wash",
    "point_ferry", "point_ferry2",  "point_pay",   "point_warehouse",
};

// The component may sit on an object above the trigger. If none of the parents has it, the zone
// itself must.
template <typename T>
T& RequireAbove(const Object& zone) {
    T* found = zone.GetInParents<T>();
    return found ? *found : zone.Require<T>();
}

void Fine(MainGameplay& main, int euros, std::string text) {
    Level::AddMoney(-euros);
    main.popup->PopupText(std::move(text), PopupColor::kRed);
}

}  // namespace

// Only the truck being driven answers to zones. Coupling a trailer comes before the test for main,
// so it works without the gameplay object, while all other zones need it.
void Vehicle::OnTriggerEnter(Collider& collider) {
    if (!vehicle_initiated || !IsDriven()) return;
    Object& zone = collider.Owner();
    if (zone.tag == "Trailer_Attach") {
        // A second trailer cannot be taken while one is coupled.
        if (trailer) return;
        trailer = RequireAbove<Trailer>(zone);
        AttachTrailer();
    } else if (main) {
        zone.tag.starts_with("point_") ? EnterServiceZone(zone) : EnterRoadZone(zone);
    }
}

void Vehicle::OnTriggerExit(Collider& collider) {
    if (!vehicle_initiated || !IsDriven() || !main) return;
    const Object& zone = collider.Owner();
    if (zone.tag == "barrier") {
        zone.Require<Barrier>().Close();
    } else if (zone.tag == "semaforOn" || zone.tag == "semaforOff") {
        LeaveLightZone(zone);
    } else if (current_point && std::ranges::count(kPointsThatReturn, zone.tag) > 0) {
        current_point->Unhide();
    }
}

// Serves the stops. Most of them first make the zone the current point, which the later steps
// read, and then ask the speed gate. A tag that matches no case does nothing.
void Vehicle::EnterServiceZone(Object& zone) {
    for (const auto& point : kPlainPoints) {
        if (point.tag != zone.tag) continue;
        CoastInto(zone);
        if (PassesSpeedGate()) (*main.*point.serve)();
        return;
    }
    if (zone.tag == "point_weight" && trailer) {
        CoastInto(zone);
        if (PassesSpeedGate()) main->PointWeight();
    } else if (zone.tag == "point_warehouse") {
        CoastInto(zone);
        // With a job in hand the truck still coasts and the marker hides, but no warehouse opens.
        // The company is read from the point that CoastInto has just set.
        if (!main->current_job && PassesSpeedGate()) main->PointWarehouse(current_point->company->id);
    } else if (zone.tag == "point_wash") {
        CoastInto(zone);
        carwash = RequireAbove<CarWash>(zone);
        // The wash needs the truck to be able to tell it, at the end of its run, that washing is
        // over. There is no speed gate here.
        carwash->vehicle = this;
        WashVehicle(true);
    } else if (zone.tag == "point_pay") {
        // The throttle is not cut at a toll, unlike at the other paid stops.
        EnterPoint(zone);
        if (PassesSpeedGate()) main->PayToll();
    } else if (zone.tag == "point_police") {
        main->PointPolice();
        EnterPoint(zone);
    }
}

void Vehicle::EnterRoadZone(Object& zone) {
    const std::string& tag = zone.tag;
    if (tag == "auto_park") {
        OfferAutoPark(zone);
    } else if (tag == "barrier") {
        zone.Require<Barrier>().Open();
    } else if (tag == "caleferata" && !Level::multiplayer) {
        RequireAbove<CaleFerata>(zone).Initiate();
    } else if (tag == "semaforOn" || tag == "semaforOff") {
        EnterLightZone(zone);
    } else if (tag == "radar") {
        // With a limit of 80, a truck at 83 passes and one at 83.5 is caught.
        const double tolerated = zone.Require<Radar>().GetSpeedLimit() + kRadarToleranceKmh;
        if (vehicleController->vehicleSpeed_Km > tolerated) main->Radar();
    } else if (tag == "coin3d") {
        zone.Require<Coin3D>().SetCollected();
    } else if (tag == "cantar_passed" && trailer) {
        Fine(*main, kMissedWeighbridgeFine, "WEIGHT CHECK MISSED!\n-1500€");
        Restart(main->sounds.coins_sound);
    } else if (tag == "switch_map") {
        main->map = RequireAbove<Map>(zone);
        main->LoadCityThings(true);
    } else if (tag == "opposite_police") {
        // Excuses the next "police_trigger" zone, for a truck that comes from the other side.
        ifOppositePoliceCheck = true;
    } else if (tag == "police_trigger") {
        PassPoliceZone(zone);
    }
}

void Vehicle::EnterPoint(Object& zone) {
    current_point = zone.Require<Point>();
    current_point->Hide();
}

// The throttle is closed once, on entry; nothing here brakes the truck.
void Vehicle::CoastInto(Object& zone) {
    EnterPoint(zone);
    vehicleController->gas = 0;
}

// Refuses service and shows the slow-down panel only if the truck is above the limit and the
// panel's last time is more than five seconds past. In all other cases the answer is true.
bool Vehicle::PassesSpeedGate() {
    const bool too_fast = vehicleController->vehicleSpeed_Km > kPointSpeedLimitKmh &&
                          SecondsSince(main->last_update_showslowdown) > kSecondsBetweenSlowDowns;
    if (too_fast) main->ShowSlowDownPanel();
    return !too_fast;
}

void Vehicle::OfferAutoPark(const Object& zone) {
    const Job* job = main->current_job;
    if (!trailer || !job) return;
    const Company& company = RequireAbove<Company>(zone);
    // Both ids must match: the right company in the wrong city offers no parking.
    if (company.id == job->dest_company_id && company.current_city->id == job->dest_city_id)
        main->panels.Panel_AutoPark->Show(true);
}

void Vehicle::PassPoliceZone(const Object& zone) {
    // The excuse is used up by the reading, so each pass through the opposite zone covers one
    // police zone.
    if (std::exchange(ifOppositePoliceCheck, false)) return;
    auto& police = RequireAbove<Police>(zone);
    police.HideThings();
    Fine(*main, kAvoidedPoliceFine, "AVOIDED POLICE CHECK\n-2500€");
    SetPlaying(police.Owner().Get<AudioSource>(), true);
}

void Vehicle::EnterLightZone(Object& zone) {
    // A zone destroyed with the truck inside may leave an empty handle behind, and these are
    // cleared out here.
    std::erase_if(green_light_zones, [](const Handle<Object>& known) { return !known; });
    // Only green is recorded. A zone entered on red is judged by its tag on leaving.
    if (zone.tag == "semaforOn") green_light_zones.emplace_back(zone);
}

// The tag is read again on leaving, since the light may have changed meanwhile. A truck is clear
// if it came in on green or goes out on green; only red at both ends counts as running the light.
void Vehicle::LeaveLightZone(const Object& zone) {
    // Erased before the test and not inside it, as a light still green would skip the erasing and
    // leave the zone on the list.
    const bool came_on_green = std::erase(green_light_zones, &zone) > 0;
    if (zone.tag == "semaforOn" || came_on_green) {
        last_update_semafor = Now();
    } else {
        LeaveRedLight();
    }
}

void Vehicle::LeaveRedLight() {
    // The time is set by lawful exits as well as by red ones, so neighbouring zones of one
    // junction do not count twice. Three seconds after either, a red exit is ignored; after six it
    // counts.
    if (SecondsSince(last_update_semafor) <= kSecondsBetweenRedLights) return;
    main->SemaforRosu();
    last_update_semafor = Now();
}

}  // namespace fw
