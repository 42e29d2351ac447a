/*
 * Fills a depot's offer slots with random jobs. Easy and medium offers go to the two rings of
 * nearby cities, hard ones to cities outside both, and one special and one double-trailer offer
 * follow the player's level. DrawOffer picks reward, company and cargo, and AddJob makes the job
 * object. The draws remember their last result in the company, so their order affects what comes
 * next.
 */
#include "game/profile/company.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/scene/object.h"
#include "engine/ui/localization.h"
#include "game/debug/gameplay_data.h"
#include "game/gameplay/main_gameplay.h"
#include "game/profile/level.h"

namespace fw {
namespace {

constexpr std::string_view kCargoKeys[kCargoCount] = {
    "Beer",        "Electronics", "MobilePhones",  "Crates", "Cars", "Pipes",    "Containers",
    "Machineries", "Livestock",   "Logs",          "Wood",   "Milk", "Gasoline", "Cement",
    "Generator",   "Train",       "Imported Beer", "Bus",    "Hay",  "Gas"};

constexpr std::string_view kCompanyNames[Company::kNameCount] = {"Green Delivery", "EU Trans", "Quick Safe",
                                                                 "Orange Delivery", "Lift Trans"};

// The two cargos that regular offers never carry give way to their neighbours.
int AsRegularCargo(int cargo) {
    // Train becomes Generator and Imported Beer becomes Bus; other cargos pass through.
    return cargo == kCargoTrain ? kCargoGenerator : cargo == kCargoImportedBeer ? kCargoBus : cargo;
}

}  // namespace

void Company::GenerateAllJobs() {
    const std::span<const Handle<City>> cities = main->cities;
    constexpr RewardRange kEasyRewards{3500, 7500}, kMediumRewards{7500, 15000};
    constexpr RewardRange kRewardsByLevelBand[] = {{15000, 25000}, {25000, 40000}, {40000, 60000}};
    const std::vector<CityId>&near = current_city->near_cities_dist_1, &second = current_city->near_cities_dist_2;
    // Wraps round the ring, so three cities serve four slots as 0, 1, 2, 0. The ring must not be
    // empty, as its size is the divisor.
    const auto entry = [&](const std::vector<CityId>& ring, std::size_t k) -> const City& {
        return *cities[ring[k % ring.size()]];
    };

    for (std::size_t slot = 0; slot < easy_jobs.size(); ++slot)
        easy_jobs[slot] = DrawOffer(Offer::kRegular, entry(near, slot), kEasyRewards);
    for (std::size_t slot = 0; slot < medium_jobs.size(); ++slot)
        medium_jobs[slot] = DrawOffer(Offer::kRegular, entry(second, slot), kMediumRewards);
    GenerateHardJobs(cities);

    // At level 4 the band is 1: the destination is entry 1 of the second ring, and the reward lies
    // between 25000 and 40000.
    const int band = LevelBand(Level::GetLevel());
    const City& destination = entry(band == 0 ? near : second, band);
    // Both arrays are emptied first, because the band may have moved since the last call and the
    // old slot would otherwise keep its offer.
    special_jobs = doubletrailer_jobs = {};
    special_jobs[band] = DrawOffer(Offer::kSpecial, destination, kRewardsByLevelBand[band]);
    doubletrailer_jobs[band] = DrawOffer(Offer::kDoubleTrailer, destination, kRewardsByLevelBand[band]);
}

void Company::GenerateHardJobs(std::span<const Handle<City>> cities) {
    constexpr RewardRange kRewards{15000, 30000};
    constexpr std::size_t kFewestToPadOut = 2;
    hard_jobs = {};
    std::size_t filled = 0;
    // Takes the first far cities in table order until the slots are full. The current city needs
    // its own test, since NotNearCity looks only at the two rings.
    for (const City* city : cities)
        if (filled < hard_jobs.size() && city->id != current_city->id && NotNearCity(city->id))
            hard_jobs[filled++] = DrawOffer(Offer::kRegular, *city, kRewards);
    // With no far city or just one, the remaining slots stay empty. With two, slots 2 and 3 are
    // padded from the second.
    if (filled < kFewestToPadOut || filled == hard_jobs.size()) return;

    // Too few far cities: the last destination is offered again, with other cargos.
    const Job& last = *hard_jobs[filled - 1];
    // Drawn once, so the padded offers share one reward.
    const int reward = UniqueRandomInt(kRewards.min, kRewards.max);
    while (filled < hard_jobs.size())
        hard_jobs[filled++] =
            AddJob(UniqueRandomIntCargos(0, total_cargos), *cities[last.dest_city_id], last.dest_company_id, reward);
}

Job& Company::DrawOffer(Offer kind, const City& destination, RewardRange rewards) {
    // The reward is drawn before the company, and both go through the same last_random. The
    // destination needs at least one company, because the drawn number is used as an index into
    // its list.
    const int reward = UniqueRandomInt(rewards.min, rewards.max);
    const int company_id = UniqueRandomInt(0, static_cast<int>(destination.companies.size()));
    // The upper end of a draw is excluded, hence the + 1: special offers carry Cement, Generator
    // or Train. A double trailer has a fixed cargo and draws nothing.
    const int cargo = kind == Offer::kRegular   ? UniqueRandomIntCargos(0, total_cargos)
                      : kind == Offer::kSpecial ? UniqueRandomInt(kCargoCement, kCargoTrain + 1)
                                                : kCargoImportedBeer;
    return AddJob(cargo, destination, company_id, reward);
}

Job& Company::AddJob(int cargo, const City& destination, int company_id, int reward) {
    Job& job = Owner().AddChild("job").Add<Job>();
    // CreateJob does not set the offering company, so that follows separately. The distance stays
    // at 0 here.
    job.CreateJob(cargo, destination.id, company_id, reward, destination.companies[company_id]->unload_point);
    job.company = this;
    return job;
}

bool Company::NotNearCity(CityId city) const {
    return std::ranges::count(current_city->near_cities_dist_1, city) == 0 &&
           std::ranges::count(current_city->near_cities_dist_2, city) == 0;
}

std::string Company::GetCargoName(int cargo) { return IsCargo(cargo) ? ToUpper(Localize(kCargoKeys[cargo])) : ""; }

std::string_view Company::NameOf(int name_id) {
    return name_id >= 0 && name_id < kNameCount ? kCompanyNames[name_id] : "";
}

// Rewards, company ids and special cargos share last_random, so a draw is compared with the latest
// of any of them.
int Company::UniqueRandomInt(int min, int max) {
    int value = 0;
    // A range of one value ends the loop at once; without that test a repeat would spin forever.
    do value = RandomInt(min, max);
    while (value == last_random && max - min > 1);
    return last_random = value;
}

int Company::UniqueRandomIntCargos(int min, int max) {
    if (The<GameplayData>().testNewTrailers) std::tie(min, max) = std::pair{int{kCargoBus}, total_cargos};
    // Compares the ends after substitution: a range of just Imported Beer and Bus gives Bus both
    // times, so insisting on a new value would never end.
    const bool has_choice = AsRegularCargo(min) != AsRegularCargo(max - 1);
    int cargo = 0;
    // Substitution comes before the comparison, so a Train drawn after a Generator counts as a
    // repeat.
    do cargo = AsRegularCargo(RandomInt(min, max));
    while (cargo == last_random_cargos && has_choice);
    return last_random_cargos = cargo;
}

void Company::DebugJobs(std::span<const Handle<Job>> jobs) {
    // Empty slots and jobs without an offering company are passed over.
    for (const Job* job : jobs)
        if (job && job->company) LogInfo("Job ID: {}, {}", job->company->id, job->job_cargo);
}

}  // namespace fw
