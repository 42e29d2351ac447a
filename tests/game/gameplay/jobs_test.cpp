/*
 * Plays delivery jobs from the warehouse list to pay, cancellation or a change of truck, using the
 * real game loop. Jobs come in two ways: OpenJobList brings up the list for a running game, or
 * StoreJob puts a job in the profile before Start, which then loads it with its trailer. Actions
 * that pay or charge are called twice in a row to show that the money moves once. Many checks end
 * in IsFreeToDrive, because a panel that keeps the keys or brakes would pass the other assertions.
 */
#include <gmock/gmock.h>

#include "engine/physics/rigid_body.h"
#include "game/gameplay/game_fixture.h"
#include "game/gameplay/hud/ui_job.h"
#include "game/ui/pause/pause_menu.h"
#include "game/vehicle/physics/rig.h"
#include "game/vehicle/trailer.h"

namespace fw {
namespace {

using testing::ElementsAre;

class Jobs : public GameTest {
protected:
    // The rig visits the first warehouse point only until its panel has slid in. It is put back
    // where it stood before Return opens the list, so the test goes on from the pose it had. Needs
    // a finished Start, since main is used at once.
    void OpenJobList() {
        const Pose outside = main->truck->Owner().WorldPose();
        main->LoadCityThings(true);
        PlaceRig(main->truck->Owner(), main->points_warehouse.front()->WorldPose());
        WaitForPanel();
        PlaceRig(main->truck->Owner(), outside);
        Press("Return");
        WaitForPanel();
    }
    UIJob& Row(int index) { return UIJob::RowOf(main->panels.Panel_Warehouse_1->Owner(), index); }
    // Backspace closes the list again, so the method can be called several times in one test with
    // different levels.
    std::vector<int> RowsAtLevel(int level) {
        Level::SetLevel(level);
        OpenJobList();
        std::vector<int> rows;
        for (int row = 0; row < UIJob::kRowCount; ++row)
            if (Row(row).Owner().IsActive()) rows.push_back(row);
        Press("Backspace");
        return rows;
    }
};

TEST_F(Jobs, TheListGrowsWithTheLevel) {
    Start();
    EXPECT_THAT(RowsAtLevel(2), ElementsAre(0, 1, 2, 3, 4, 5));
    // Each larger list drops the last two rows of the one before and adds six: rows 4 and 5 go at
    // level 3, and rows 10 and 11 go at level 6.
    EXPECT_THAT(RowsAtLevel(3), ElementsAre(0, 1, 2, 3, 6, 7, 8, 9, 10, 11));
    EXPECT_THAT(RowsAtLevel(6), ElementsAre(0, 1, 2, 3, 6, 7, 8, 9, 12, 13, 14, 15, 16, 17));
    // The last row is listed at level 6 but cannot be taken yet.
    EXPECT_FALSE(Row(17).Owner().Require("take").IsActive());
    EXPECT_TRUE(IsFreeToDrive());
}

TEST_F(Jobs, NewOffersReplaceAllButTheTakenOne) {
    Start();
    OpenJobList();
    // Counted before one is taken, so the later count compares a full set of offers with a full
    // set plus the taken job.
    const std::size_t offers = FindAll<Job>().size();
    Row(0).TakeJob(*main);
    main->LoadCityThings(true);
    Wait(0.1);
    EXPECT_TRUE(main->current_job);
    EXPECT_EQ(FindAll<Job>().size(), offers + 1);
}

TEST_F(Jobs, ARoomsNextOneIsStillOfferedAfterAPause) {
    // Set before Start, because loading already depends on it.
    Level::multiplayer = true;
    Start();
    main->JobComplete(true);
    // The first Escape pauses and the second resumes. The button has to survive both.
    Press("Escape");
    Press("Escape");
    WaitForPanel();
    EXPECT_TRUE(IsShown("btn_nextjob_mp"));
}

TEST_F(Jobs, AreTakenByKeyboardAndCoupledByReversing) {
    Start();
    OpenJobList();
    // The first Down lands on row 0, so two of them select row 1.
    for (const char* key : {"Down", "Down", "Return"}) Press(key);
    // Compares addresses: the current job must be the very object the row offered.
    ASSERT_EQ(main->current_job.get(), Row(1).job.get());
    EXPECT_TRUE(IsFreeToDrive());

    // The offset is multiplied on the right, so the 8 units run along the spawn's own z axis
    // whichever way it faces. R then selects reverse, and W drives the truck back onto the
    // trailer.
    PlaceRig(main->truck->Owner(), main->current_job->company->trailer_spawn->WorldPose() * Pose{{0, 0, 8}});
    Press("R");
    Key("W", true);
    // Polls for up to 100 × 0.1 = 10 seconds and stops as soon as the trailer is coupled.
    for (int i = 0; i < 100 && !main->truck->trailer; ++i) Wait(0.1);
    ASSERT_TRUE(main->truck->trailer);
    Wait(0.1);
    EXPECT_FALSE(FindObject("point_load"));
    EXPECT_TRUE(FindObject("point_unload"));
}

// The profile starts with 2,000 XP and the job brings 1,700, which makes 3,700. That is past the
// 3,000 mark of level 1, so the level becomes 2. Spent is negative because money came in.
TEST_F(Jobs, ParkingInTheBayPaysOnce) {
    StoreJob(kCargoLogs, 5000, 1200);
    Level::SetTotalXP(2000);
    Start();
    const Object& bay = *main->cities[0]->companies[0]->unload_point;
    PlaceRig(main->truck->Owner(), bay.WorldPose() * Pose{{0, 0, 7}});
    Wait(0.5);
    main->AutoPark();
    // The second call comes while the job is already done and must add neither money, XP nor a
    // finished job.
    main->AutoPark();
    EXPECT_EQ(Spent(), -5000);
    EXPECT_EQ(Level::GetTotalXP(), 3700);
    EXPECT_EQ(Level::GetLevel(), 2);
    EXPECT_EQ(Level::GetTotalJobsDone(), 1);
    EXPECT_FALSE(Level::GetTrailer());
    EXPECT_EQ(TextOf("jobdone_totalxp"), "TOTAL XP: 1,700 XP");
    EXPECT_EQ(TextOf("jobdone_reward"), "5,000 €");
    EXPECT_EQ(TextOf("jobdone_parking"), "150 XP");
    EXPECT_FALSE(RequireObject("btn_cancel_job").IsActive());

    WaitForPanel();
    Press("Return");
    EXPECT_FALSE(main->truck->rigidbody->IsKinematic());
    EXPECT_TRUE(IsFreeToDrive());
    // The delivered trailer and its marker are cleared only some time after the panel is closed.
    Wait(4);
    EXPECT_FALSE(main->spawned_trailer);
    EXPECT_FALSE(FindObject("point_unload"));
}

TEST_F(Jobs, ADoubleTrailerIsTakenAfterItsVideo) {
    Start();
    OpenJobList();
    for (const char* key : {"Down", "Down", "Down", "Down", "Down", "Return"}) Press(key);
    // The first Return does not take this job yet. It takes a second one, after the wait, to
    // accept it.
    EXPECT_FALSE(main->current_job);
    WaitForPanel();
    Press("Return");
    EXPECT_TRUE(main->isDoubleTrailer());
    EXPECT_TRUE(IsFreeToDrive());
}

// The HUD's button asks in the pause menu, which takes the fee.
TEST_F(Jobs, AreCancelledFromTheHudForTheirFeeOnce) {
    StoreJob(kCargoMilk);
    Start();
    const Vec2 button = RequireObject("btn_cancel_job").Require<ui::Widget>().ScreenCenter();
    ASSERT_TRUE(IsShown("btn_cancel_job"));
    // A tap is a press and a release, and the engine runs between them so that each is handled on
    // its own.
    for (const bool down : {true, false}) {
        The<Input>().Post(input_event::Finger{1, button, down});
        Wait(0.05);
    }
    EXPECT_TRUE(MainGameplay::paused);
    EXPECT_EQ(main->pause_menu->currentPanel, PausePanelId::kCancelJob);
    main->CancelJob();
    main->CancelJob();
    // StoreJob's cargo costs 3,000 to cancel, and the second call charges nothing.
    EXPECT_EQ(Spent(), 3000);
    EXPECT_FALSE(main->truck->trailer);
    EXPECT_FALSE(Level::GetTrailer());
    EXPECT_FALSE(RequireObject("btn_cancel_job").IsActive());
}

TEST_F(Jobs, GoOnThroughAChangeOfTruck) {
    for (const int cargo : {kCargoCars, kCargoImportedBeer}) {
        SCOPED_TRACE(cargo);
        // The previous pass left truck 12 in the profile, so each pass has to go back to truck 0.
        Level::SetVehicle(0);
        StoreJob(cargo);
        Start();
        // Changed here so that the check after the swap can tell whether the new truck took the
        // setting over from the old one.
        main->truck->flag_no_damage = false;
        // The lamps are switched on first, otherwise finding them off on the new truck would prove
        // nothing.
        Press("L");
        Press("Escape");
        Level::SetVehicle(12);
        main->ChangeVehicle();
        EXPECT_TRUE(Level::GetTrailer());
        Press("Escape");
        Wait(2);

        EXPECT_EQ(main->truck->veh_id, 12);
        EXPECT_FALSE(main->truck->flag_no_damage);
        ASSERT_TRUE(main->truck->trailer);
        // The trailer has to hang at the new truck's own coupling point, within 0.05, and not
        // where the old truck held it.
        EXPECT_LT(glm::distance(main->truck->trailer->Owner().Position(), main->truck->ref_trailer_attach->Position()),
                  0.05);
        EXPECT_LT(main->Controls().vehicleSpeed_Km, 2);
        // The new truck comes with its lamps off, and the switch goes on from there.
        EXPECT_TRUE(IsShown("headlights_off"));
        Press("L");
        EXPECT_EQ(main->truck->headlight_phase, 1);
        const auto& roots = main->Owner().HomeScene().Roots();
        // Counts the markers at the root of the scene, since a change of truck that set the job up
        // again could leave a second one.
        EXPECT_EQ(std::ranges::count(roots, "point_unload", &Object::name), 1);
        Key("W", true);
        Wait(3);
        // Pulling away shows that truck and trailer are not locked against each other after the
        // swap.
        EXPECT_GT(main->Controls().vehicleSpeed_Km, 8);
        Key("W", false);
    }
}

}  // namespace
}  // namespace fw
