#pragma once

#include <array>
#include <span>
#include <string>

#include "engine/scene/component.h"
#include "game/profile/job.h"

namespace fw {

class MainGameplay;

// A depot. Its object stands at its warehouse point, and its offers are its children.
class Company : public Component {
public:
    static constexpr int total_cargos = kCargoCount;
    static constexpr int kNameCount = 5;

    int id = 0;  // within its city
    int company_name_id = 0;
    Handle<MainGameplay> main;  // for the table of cities
    Handle<City> current_city;
    Handle<Object> trailer_spawn;
    Handle<Object> unload_point;
    Handle<Object> minimap_unload;

    std::array<Handle<Job>, 4> easy_jobs, medium_jobs, hard_jobs;
    // Only the slot of the player's level band is filled.
    std::array<Handle<Job>, 3> special_jobs, doubletrailer_jobs;

    // Draws fresh offers to the cities of the game's table. Earlier offers stay alive: one may be under way.
    void GenerateAllJobs();
    bool NotNearCity(CityId city) const;

    // 0 below level 3, 1 up to level 5, and 2 from there on.
    static int LevelBand(int level) { return level < 3 ? 0 : level < 6 ? 1 : 2; }
    // In capitals and in the player's language. These three give an empty text for an unknown id.
    static std::string GetCargoName(int cargo);
    static std::string_view NameOf(int name_id);
    std::string_view GetCompanyName() const { return NameOf(company_name_id); }

    // Neither gives the same value twice in a row, where the range leaves a choice.
    int UniqueRandomInt(int min, int max);
    int UniqueRandomIntCargos(int min, int max);

    static void DebugJobs(std::span<const Handle<Job>> jobs);

private:
    struct RewardRange {
        int min, max;
    };
    enum class Offer { kRegular, kSpecial, kDoubleTrailer };

    void GenerateHardJobs(std::span<const Handle<City>> cities);
    Job& DrawOffer(Offer kind, const City& destination, RewardRange rewards);
    Job& AddJob(int cargo, const City& destination, int company_id, int reward);

    int last_random = -1;
    int last_random_cargos = -1;
};

}  // namespace fw
