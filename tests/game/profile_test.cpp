/*
 * Checks three parts of the profile: the store keys behind Level's setters, the settings that
 * Intro picks at launch, and the jobs that a company offers. All tests share an Engine and its
 * Store. The job tests add a table of cities to an inactive MainGameplay, generate the jobs of one
 * depot and compare destinations, cargos and pay.
 */
#include <gmock/gmock.h>

#include "engine/core/device.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/store/store.h"
#include "engine/ui/localization.h"
#include "game/gameplay/main_gameplay.h"
#include "game/profile/company.h"
#include "game/profile/intro.h"
#include "game/profile/level.h"

namespace fw {
namespace {

struct ProfileTest : testing::Test {
    // Declared before the store reference, because members are initialised in this order and the
    // store is looked up once the engine exists.
    Engine engine;
    Store& store = The<Store>();
};

TEST_F(ProfileTest, KeysAreSpelledAsStoredProfilesHaveThem) {
    Level::SetFuel(3, 250);
    Level::SetVehicleGearbox(7, 2);
    Level::SetVehiclePos({10, 2, -5});
    // While this flag is set, SetMap writes to "mpmap". The career's map is untouched, so GetMap
    // still gives "0" once the flag is cleared.
    Level::multiplayer = true;
    Level::SetMap("5");
    Level::multiplayer = false;

    EXPECT_EQ(store.GetFloat("fuel_left_3"), 250);
    EXPECT_EQ(Level::GetFuel(4), -1);
    EXPECT_EQ(store.GetInt("vehicleengine7"), 2);
    EXPECT_EQ(store.GetFloat("vehicle_pos_z"), -5);
    EXPECT_EQ(store.GetString("mpmap"), "5");
    EXPECT_EQ(Level::GetMap(), "0");
    // Regions are looked up by text, not by number: the leading zero in "020" leads to another
    // map.
    EXPECT_EQ(RegionTable::Of("20"), "Harta_01");
    EXPECT_EQ(RegionTable::Of("020"), "Harta_03");
}

TEST_F(ProfileTest, TheLaunchChoosesWhatThePlayerHasNot) {
    // Plays one launch on a device with this much memory and returns device range, shadows and
    // resolution, in that order.
    const auto launch = [&](int memory_mb) {
        The<Device>().memory_mb = memory_mb;
        NewObject("Intro").Add<Intro>();
        engine.RunFrame();
        return std::array<int, 3>{Level::GetDeviceRange(), Level::GetShadowsHigh(), Level::GetResolution()};
    };
    using testing::ElementsAre;
    The<Device>().language = "pt";
    Level::SetSpeed(1);
    // The tiers start exactly at 2700 and 3500, so 2699 still falls in the lowest.
    EXPECT_THAT(launch(2699), ElementsAre(0, 0, 0));
    EXPECT_THAT(launch(2700), ElementsAre(1, 0, 1));
    EXPECT_THAT(launch(3500), ElementsAre(2, 1, 2));
    EXPECT_EQ(CurrentLanguage(), "Brazilian");
    EXPECT_EQ(Level::GetSpeed(), 0);

    Level::SetResolutionManual(true);
    // 3499 alone would give resolution 1, as 2700 did. The manual flag keeps the 2 from the launch
    // before, while range and shadows still follow the memory.
    EXPECT_THAT(launch(3499), ElementsAre(1, 0, 2));
    Level::SetDeviceRangeManual(true);
    The<Device>().language = "de";
    store.SetString("lang", "Brazilian");
    EXPECT_THAT(launch(0), ElementsAre(1, 0, 2));
    EXPECT_EQ(CurrentLanguage(), "Brazilian");
}

// City 0's depot, with cities 1 and 2 near, 3 to 5 in the second ring, and the rest far. City 1 has one company.
struct OffersTest : ProfileTest {
    // Rebuilds the table with ids equal to the indexes, as jobs refer to cities by number, and
    // generates the offers of company 0 in city 0. Each company is its own unload point, so a
    // wrong company can be told from the right one.
    Company& Depot(int city_count) {
        cities.clear();
        for (int id = 0; id < city_count; ++id) {
            City& city = NewObject("city").Add<City>();
            city.id = id;
            city.near_cities_dist_1 = {1, 2};
            city.near_cities_dist_2 = {3, 4, 5};
            for (int number = 0; number < (id == 1 ? 1 : 3); ++number) {
                Company& company = NewObject("company").Add<Company>();
                company.id = number;
                company.main = main;
                company.current_city = city;
                company.unload_point = company.Owner();
                city.companies.emplace_back(company);
            }
            cities.emplace_back(city);
        }
        Company& depot = *cities[0]->companies[0];
        depot.GenerateAllJobs();
        return depot;
    }

    static std::vector<int> Destinations(std::span<const Handle<Job>> jobs) {
        std::vector<int> ids;
        for (const Job* job : jobs) ids.push_back(job ? job->dest_city_id : -1);
        return ids;
    }

    // Asleep, so that it only lends its table of cities.
    static MainGameplay& AsleepMain() {
        Object& object = NewObject("Main");
        // Switched off before MainGameplay is added, so that the component is never on an active
        // object.
        object.SetActive(false);
        return object.Add<MainGameplay>();
    }

    MainGameplay& main = AsleepMain();
    std::vector<Handle<City>>& cities = main.cities;
};

TEST_F(OffersTest, DestinationsFollowTheRingsAndTheLevel) {
    using testing::ElementsAre;
    EXPECT_THAT(Destinations(Depot(21).easy_jobs), ElementsAre(1, 2, 1, 2));
    EXPECT_THAT(Destinations(Depot(21).medium_jobs), ElementsAre(3, 4, 5, 3));
    EXPECT_THAT(Destinations(Depot(21).hard_jobs), ElementsAre(6, 7, 8, 9));
    // The far cities start at 6. With nine cities the last is 8, which fills the fourth place
    // again. With seven there is one far city, and the other places stay empty, shown as -1.
    EXPECT_THAT(Destinations(Depot(9).hard_jobs), ElementsAre(6, 7, 8, 8));
    EXPECT_THAT(Destinations(Depot(7).hard_jobs), ElementsAre(6, -1, -1, -1));
    const auto padded = Depot(8).hard_jobs;
    EXPECT_THAT(Destinations(padded), ElementsAre(6, 7, 7, 7));
    EXPECT_EQ(padded[2]->reward, padded[3]->reward);

    // One place of three is filled in each of these cases: the first at the starting level, the
    // second at 3 and the third at 6.
    EXPECT_THAT(Destinations(Depot(21).special_jobs), ElementsAre(1, -1, -1));
    Level::SetLevel(3);
    EXPECT_THAT(Destinations(Depot(21).doubletrailer_jobs), ElementsAre(-1, 4, -1));
    Level::SetLevel(6);
    EXPECT_THAT(Destinations(Depot(21).special_jobs), ElementsAre(-1, -1, 5));
}

TEST_F(OffersTest, CargosAndPayStayInTheirTierAndATakenJobOutlivesItsList) {
    Company& depot = Depot(21);
    const Handle<Job> taken = depot.easy_jobs[0];
    for (int round = 0; round < 100; ++round) {
        depot.GenerateAllJobs();
        int last_cargo = -1;
        for (const Job* job : depot.easy_jobs) {
            // Also compares with the job before it in the list, so neighbours never carry the same
            // cargo.
            EXPECT_THAT(job->job_cargo, testing::Not(testing::AnyOf(kCargoTrain, kCargoImportedBeer, last_cargo)));
            EXPECT_TRUE(job->reward >= 3500 && job->reward < 7500);
            EXPECT_EQ(job->destination_transform,
                      cities[job->dest_city_id]->companies[job->dest_company_id]->unload_point);
            last_cargo = job->job_cargo;
        }
        EXPECT_THAT(depot.special_jobs[0]->job_cargo, testing::AnyOf(13, 14, 15));
        EXPECT_EQ(depot.doubletrailer_jobs[0]->job_cargo, kCargoImportedBeer);
    }
    // The list has been replaced a hundred times by now. The held job must outlast that and a
    // frame as well.
    engine.RunFrame();
    EXPECT_TRUE(taken);
}

}  // namespace
}  // namespace fw
