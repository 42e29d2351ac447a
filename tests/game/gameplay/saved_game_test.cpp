/*
 * Saves a career, loads it again by a second Start on the same profile, and feeds the loader
 * profiles that are damaged, old or meant for a room game. Values go in through Level or straight
 * into the Store before Start, because loading reads them. The photo test at the end works on real
 * files in a temporary folder.
 */
#include <fstream>

#include "engine/core/clock.h"
#include "engine/core/device.h"
#include "engine/store/store.h"
#include "game/gameplay/game_fixture.h"
#include "game/world/map.h"

namespace fw {
namespace {

class SavedGame : public GameTest {
protected:
    // Looks the city's marker up by name and measures to its start point. The truck must already
    // be placed, so it is for use after Start.
    double MetresFromStartOf(CityId city) {
        const Map& marker = RequireObject("Cities_Companies").Require<Map>(CityName(city));
        return glm::distance(main->truck->Owner().Position(), marker.init_spawn->Position());
    }
};

TEST_F(SavedGame, ComesBackAsItWasLeft) {
    StoreJob(kCargoHay, 7000);
    Start();
    Key("W", true);
    Wait(4);
    Key("W", false);
    main->truck->damage = 12;
    main->truck->current_fuel_left = 600;
    // The pause holds the truck and the counters still while they are read and saved.
    Press("Escape");
    const Vec3 place = main->truck->Owner().Position();
    const double km = Level::GetTotalDistance();
    EXPECT_GT(km, 0.03);
    main->SaveGame();
    EXPECT_NEAR(Level::GetTotalDistance(), km, 0.002);
    // Three seconds of waiting in Start and four of driving.
    EXPECT_NEAR(Level::GetTotalTime(), 7, 1);
    // The fixture begins at 3,000 and rest falls by one each second, so about seven should be
    // gone.
    EXPECT_LT(Level::GetFatigue(), 2996);

    // The second Start loads from the profile, so what is checked from here on went through the
    // save.
    Start();
    EXPECT_LT(glm::distance(main->truck->Owner().Position(), place), 1);
    EXPECT_EQ(main->truck->damage, 12);
    EXPECT_NEAR(main->truck->current_fuel_left, 600, 2);
    ASSERT_TRUE(main->truck->trailer);
    EXPECT_EQ(main->current_job->reward, 7000);
    EXPECT_TRUE(IsFreeToDrive());
}

TEST_F(SavedGame, IsWrittenWhenTheWindowCloses) {
    Level::SetSetDrivingPopup(false);  // as in a career that came from the cloud
    Start();
    main->truck->damage = 9;
    RequestQuit();
    // The quit is only a request. The engine has to run on for a moment to act on it.
    Wait(0.02);
    EXPECT_EQ(Level::GetVehicleDamage(0), 9);
}

TEST_F(SavedGame, DropsAJobThatCannotBe) {
    const std::pair<const char*, int> faults[] = {{"job_cargo", 20}, {"job_dest_city", -1}, {"job_dest_company", 9}};
    for (const auto& [key, value] : faults) {
        // Written anew each time, which repairs the cargo or city spoiled in the pass before. The
        // fault has to come after it.
        StoreJob(kCargoBeer);
        // Goes past the Level setters and writes the raw key, as a damaged profile would hold it.
        The<Store>().SetInt(key, value);
        Start();
        EXPECT_FALSE(main->current_job) << key;
        EXPECT_FALSE(main->spawned_trailer) << key;
    }
}

TEST_F(SavedGame, FindsItsCityWhenItsPlaceIsLost) {
    const struct {
        const char *city, *region;
        Vec3 position;
        CityId found_in;
    } cases[] = {
        {"14", "Atlantis", {}, 14}, {"6", "Harta_05", {90000, 0, 0}, 6}, {"nowhere", "Harta_01", {0, -3000, 0}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.city);
        // This truck is not accepted either, and loading falls back to truck 0.
        Level::SetVehicle(40);
        Level::SetMap(c.city);
        Level::SetMapName(c.region);
        Level::SetVehiclePos(c.position);
        Start();
        EXPECT_EQ(main->truck->veh_id, 0);
        EXPECT_LT(MetresFromStartOf(c.found_in), 2);
        // The region follows from the city that was found, and the stored name is corrected to
        // match.
        EXPECT_EQ(Level::GetMapName(), RegionTable::Of(c.found_in));
        EXPECT_FALSE(The<Scenes>().IsLoaded(c.region));
    }
}

TEST_F(SavedGame, FromBeforeTheRegionsStartsInBerlinWithoutItsTrailer) {
    // The fixture sets this flag to true. Loading with false moves the truck to city 3, drops the
    // trailer and sets the flag, so the next load is an ordinary one.
    Level::SetUpdateSync(false);
    StoreJob(kCargoBeer);
    Start();
    EXPECT_LT(MetresFromStartOf(3), 2);
    EXPECT_FALSE(main->spawned_trailer);
    EXPECT_TRUE(Level::GetUpdateSync());
}

TEST_F(SavedGame, IsLeftAloneByARoomGame) {
    Level::multiplayer = true;
    // A room takes its cities, cargo and truck from these fields and not from the stored job.
    Level::from_city = 14;
    Level::dest_city = 20;
    Level::cargo_id = kCargoPipes;
    Level::SetMultiplayerVehicle(3);
    Start();
    EXPECT_EQ(main->GetCurrCity(), 14);
    EXPECT_EQ(main->truck->veh_id, 3);
    EXPECT_TRUE(main->truck->trailer);
    EXPECT_TRUE(main->points_warehouse.empty());

    Press("Escape");
    // The pause menu does not stop time in a room, unlike in a career, where the scale is 0.
    EXPECT_EQ(The<Clock>().time_scale, 1);
    // The truck has a trailer in this game, but the profile must not hear of it.
    EXPECT_FALSE(Level::GetTrailer());
    EXPECT_EQ(Level::GetMapName(), "0");
}

TEST_F(SavedGame, IsNotMadeByKeysOrTapsUnderTheOpeningCover) {
    Level::SetSavedOnce(false);
    BeginLoading();
    // Even frames press and odd frames release, both by finger and by key, for 0.3 seconds. While
    // the button does not exist yet, the tap goes to the corner.
    for (int frame = 0; frame < 30; ++frame) {
        const Object* pause = FindObject("btn_pause");
        const Vec2 spot = pause ? pause->Require<ui::Widget>().ScreenCenter() : Vec2{};
        The<Input>().Post(input_event::Finger{1, spot, frame % 2 == 0});
        The<Input>().Post(input_event::Key{"Escape", frame % 2 == 0});
        Wait(0.01);
    }
    EXPECT_TRUE(MainGameplay::global_go);
    EXPECT_FALSE(MainGameplay::paused || Level::GetSavedOnce());
}

using Photos = GameTest;

TEST_F(Photos, NeverOverwriteAFileAndSayWhenTheyAreLost) {
    // The process number keeps test runs at the same time out of each other's folder. It is not
    // created yet, so the first attempts to save must fail.
    const auto folder = std::filesystem::path(testing::TempDir()) / ("photos" + std::to_string(getpid()));
    The<Device>().user_folder = folder;
    Start();
    Press("Escape");
    main->PhotoMode(true);
    Press("Return");
    Press("Return");
    EXPECT_EQ(TextOf("photo_report/text"), "The photo could not be saved.");
    // A lost photo uses up no number.
    EXPECT_EQ(The<Store>().GetInt("screenshot"), 0);

    std::filesystem::create_directory(folder);
    std::ofstream(folder / "screenshot0.png") << "old";
    Press("Return");
    // Still the three bytes of "old": number 0 was taken, so the photo went to 1 and the counter
    // stands at 2.
    EXPECT_EQ(std::filesystem::file_size(folder / "screenshot0.png"), 3);
    EXPECT_TRUE(std::filesystem::exists(folder / "screenshot1.png"));
    EXPECT_EQ(The<Store>().GetInt("screenshot"), 2);
    EXPECT_TRUE(IsShown("screenshot_preview"));
    EXPECT_FALSE(IsShown("photo_report"));
    std::filesystem::remove_all(folder);

    Press("Backspace");
    EXPECT_FALSE(MainGameplay::photomode);
    // Leaving photo mode leads back into the pause, where time still stands. Only the Escape after
    // it lets the game go on.
    EXPECT_EQ(The<Clock>().time_scale, 0);
    Press("Escape");
    EXPECT_TRUE(IsFreeToDrive());
}

}  // namespace
}  // namespace fw
