#pragma once

#include "engine/scene/component.h"
#include "game/profile/city.h"

namespace fw {

// A cargo is also a kind of trailer: "Trailers/trailer" + id.
enum CargoId : int {
    kCargoBeer,
    kCargoElectronics,
    kCargoMobilePhones,
    kCargoCrates,
    kCargoCars,
    kCargoPipes,
    kCargoContainers,
    kCargoMachineries,
    kCargoLivestock,
    kCargoLogs,
    kCargoWood,
    kCargoMilk,
    kCargoGasoline,
    kCargoCement,
    kCargoGenerator,
    kCargoTrain,         // special offers only
    kCargoImportedBeer,  // the double-trailer set
    kCargoBus,
    kCargoHay,
    kCargoGas,
};

inline constexpr int kCargoCount = 20;
constexpr bool IsCargo(int id) { return id >= 0 && id < kCargoCount; }

// An offer, or the job under way.
class Job : public Component {
public:
    Handle<Company> company;  // where it was offered; none for a restored job or a room's
    int job_cargo = 0;
    CityId dest_city_id = 0;
    int dest_company_id = 0;
    int reward = 0;       // euros
    double distance = 0;  // km, as shown to the player
    Handle<Object> destination_transform;

    void CreateJob(int cargo, CityId city, int company_id, int pay, Handle<Object> destination) {
        job_cargo = cargo;
        dest_city_id = city;
        dest_company_id = company_id;
        reward = pay;
        destination_transform = destination;
    }
};

}  // namespace fw
