/*
 * Checks what the profile holds before a game is built on it: ids must lie in known ranges, a job
 * that fails a check is dropped as a whole, and a place counts only if a ray finds road there.
 */
#include "game/gameplay/career/stored_game.h"

#include "engine/physics/physics.h"
#include "game/layers.h"
#include "game/profile/job.h"
#include "game/profile/level.h"

namespace fw {
namespace {

// The ground is looked for in this span around the truck's origin, in metres.
constexpr double kSearchAbove = 1;
constexpr double kSearchBelow = 20;

}  // namespace

int StoredTruckId() {
    const int id = Level::multiplayer ? Level::GetMultiplayerVehicle() : Level::GetVehicle();
    if (id >= 0 && id < Level::total_trucks) return id;
    Level::multiplayer ? Level::SetMultiplayerVehicle(0) : Level::SetVehicle(0);
    return 0;
}

int StoredCityId() { return ParseCityId(Level::GetMap()).value_or(0); }

std::optional<JobTerms> StoredJob(std::span<const Handle<City>> cities) {
    const JobTerms job{.cargo = Level::GetJobCargo(),
                       .dest_city = Level::GetJobDestCity(),
                       .dest_company = Level::GetJobDestCompany(),
                       .distance = Level::GetJobDistance(),
                       .reward = Level::GetJobReward()};
    if (!Level::GetTrailer() || !IsCargo(job.cargo) || !IsCity(job.dest_city)) return std::nullopt;
    // The city must be checked first, since it is the index used here. `cities` must also have an
    // entry for each valid city id.
    if (job.dest_company < 0 || job.dest_company >= std::ssize(cities[job.dest_city]->companies)) return std::nullopt;
    return job;
}

bool IsStoredPlaceOnLand() {
    const Vec3 position = Level::GetVehiclePos();
    // Tested before the ray is cast, so that no NaN or infinity reaches the physics. The ray needs
    // no rotation, but a broken one rejects the stored place too.
    if (!IsFinite(position) || !IsFinite(Level::GetVehicleRot()) || !IsFinite(Level::GetTrailerRot())) return false;
    // The ray starts 1 metre above the stored origin and is 21 metres long, so it ends 20 metres
    // below it.
    return Raycast(position + kUp * kSearchAbove, -kUp, kSearchAbove + kSearchBelow, LayerBit(kLayerRoads)).has_value();
}

void StorePlace(const Pose& start) {
    Level::SetVehiclePos(start.position);
    Level::SetVehicleRot(EulerAngles(start.rotation));
    Level::SetTrailerRot(EulerAngles(start.rotation));
}

}  // namespace fw
