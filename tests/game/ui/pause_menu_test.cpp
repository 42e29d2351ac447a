/*
 * Starts a whole game, pauses it and drives the pause menu through its dealer, garage, tuning
 * shop, rewards, statistics and hired drivers. Calls go to the menu's parts directly or through
 * posted keys, and the results are read from three places: the widgets under Panel_Pause, the
 * vehicle in the showroom and the profile behind Level. These can differ for a while, since shop
 * rows follow the profile at a refresh by ApplySavedVehicleTuning. Two plain tests at the top
 * cover the clock text and the payday rule without a game.
 */
#include "game/ui/pause/pause_menu.h"

#include <map>
#include <set>

#include "app/app.h"
#include "engine/core/clock.h"
#include "engine/core/device.h"
#include "engine/input/input.h"
#include "engine/physics/coupling_joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/folders.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/art.h"
#include "engine/scene/scene.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui.h"
#include "engine/weather/weather_system.h"
#include "game/gameplay/career/career_rules.h"
#include "game/gameplay/main_gameplay.h"
#include "game/profile/job.h"
#include "game/services/achievements_wrapper.h"
#include "game/services/service_settings.h"
#include "game/ui/pause/garage.h"
#include "game/ui/pause/hired_drivers.h"
#include "game/ui/pause/pause_stats.h"
#include "game/ui/pause/rewards.h"
#include "game/ui/pause/tuning_catalogue.h"
#include "game/ui/pause/tuning_shop.h"
#include "game/vehicle/physics/rig.h"
#include "game/vehicle/vehicle.h"
#include "support/arrow_walk.h"

namespace fw {
namespace {

// Minutes are cut off, not rounded: 23.99 is 59.4 minutes past 23 and reads 23:59. In the
// twelve-hour form noon starts again from 0, so 12.5 reads 0:30 PM.
TEST(PauseClock, StartsTheHourFromNoughtAtNoonAndMidnight) {
    const struct {
        double hour;
        const char *twelve, *twenty_four;
    } cases[] = {{0.0833, "0:04 AM", "0:04"},
                 {9.5, "9:30 AM", "9:30"},
                 {12.5, "0:30 PM", "12:30"},
                 {23.99, "11:59 PM", "23:59"}};
    for (const auto& c : cases) {
        EXPECT_EQ(AmPmClock(c.hour), c.twelve);
        EXPECT_EQ(Clock24(c.hour), c.twenty_four);
    }
}

TEST(Payday, ComesOnceAndOnlyAfterAGlanceJustBeforeTen) {
    const struct {
        std::vector<double> glances;
        int paydays;
    } cases[] = {{{9.9, 9.95, 10, 10.05, 14}, 1}, {{9.89, 10, 11}, 0}, {{9.95, 17, 2, 9.92, 10.1}, 2}};
    for (const auto& c : cases) {
        Payday payday;
        // HasCome remembers earlier glances, so the hours must be asked in order and of the same
        // object. The lambda holds payday by reference because the algorithm may copy its
        // predicate.
        EXPECT_EQ(std::ranges::count_if(c.glances, [&](double hour) { return payday.HasCome(hour); }), c.paydays);
    }
}

// A career that has just been paused.
class PausedGame : public testing::Test {
protected:
    // The profile flags are set before the game starts, and the scene gets a second to run before
    // MainGameplay is looked up. The tests then begin in the paused state, with the truck of id 0
    // as the driven one.
    PausedGame() {
        Level::SetSavedOnce(true);
        Level::SetUpdateSync(true);
        Level::SetSetDrivingPopup(true);
        app.StartGame();
        app.engine.RunFor(1);
        main = MainGameplay::Find();
        menu = main->pause_menu;
        main->Pause(true);
    }

    int OnShow() const { return main->showroom_vehicle->veh_id; }
    // Key down and key up each get a frame of their own, so one call is a complete key stroke and
    // the next call can press the same key again.
    void Press(const char* key) {
        for (const bool down : {true, false}) {
            The<Input>().Post(input_event::Key{key, down});
            app.engine.RunFrame();
        }
    }
    static Object& Part(std::string_view path) { return RequireObject("Panel_Pause").Require(path); }

    // App is a member, so it is built before the constructor body uses it. The two pointers below
    // are borrowed and not freed here.
    App app;
    MainGameplay* main = nullptr;
    PauseMenu* menu = nullptr;
};

TEST_F(PausedGame, TheDealerOffersEveryTruckOnceAndKnowsItsAxles) {
    menu->SetPanel(PausePanelId::kTruckDealer);
    std::set<int> seen;
    // Holds the id each model shows first, before its axles are changed; the set above gathers the
    // ids of the variants too.
    std::vector<int> models;
    for (int model = 0; model < kModelCount; ++model) {
        models.push_back(OnShow());
        for (int variant = 0; variant < kMostRearAxles; ++variant) {
            menu->garage->ChangeAxles(variant);
            // An id that was seen before means that this model has no such variant, so there is
            // nothing new to check.
            if (!seen.insert(OnShow()).second) continue;
            // Variant 0 has one rear axle and thus two pivots, variant 1 has two axles and four
            // pivots.
            EXPECT_EQ(main->showroom_vehicle->ref_wheel_pivots_r.size(), 2 * (variant + 1u)) << OnShow();
            EXPECT_EQ(HasMultipleAxles(OnShow()), variant > 0) << OnShow();
        }
        menu->garage->ChangeTruckDealer(true);
    }
    EXPECT_THAT(models, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 27, 28, 29, 30, 31, 32));
    EXPECT_EQ(std::ssize(seen), Level::total_trucks);

    // After kModelCount steps forward the dealer is back at the first model, so one step back must
    // wrap round to the last, 32. Leaving the dealer puts the player's own truck 0 back in the
    // showroom.
    menu->garage->ChangeTruckDealer(false);
    EXPECT_EQ(OnShow(), 32);
    menu->Back();
    EXPECT_EQ(OnShow(), 0);
}

// Full at 2,500 Nm or at 50 kg, the gauges would read the same for most of the range.
TEST_F(PausedGame, TheDealersGaugesTellEveryModelApart) {
    menu->SetPanel(PausePanelId::kTruckDealer);
    const Object& dealer = Part("panel_truckdealer");
    // Keyed by the figure itself, the maps sort the trucks from weakest to strongest and from
    // lightest to heaviest, and trucks with equal figures share one entry.
    std::map<int, double> torque_fill, weight_fill;
    for (int model = 0; model < kModelCount; ++model) {
        for (int variant = 0; variant < kMostRearAxles; ++variant) {
            menu->garage->ChangeAxles(variant);
            const Vehicle& truck = *main->showroom_vehicle;
            torque_fill[truck.torque] = dealer.Require<ui::Sprite>("circle_progress_torque").fill;
            weight_fill[truck.weight] = dealer.Require<ui::Sprite>("circle_progress_tons").fill;
        }
        menu->garage->ChangeTruckDealer(true);
    }
    for (const auto* fills : {&torque_fill, &weight_fill}) {
        ASSERT_GT(fills->size(), 3u);
        // Starting from 0 and comparing strictly demands that the smallest figure shows some fill,
        // that a larger figure always shows more, and that the largest stays below a full circle.
        double last = 0;
        for (const auto& [figure, fill] : *fills) {
            EXPECT_LT(last, fill) << figure;
            EXPECT_LT(fill, 1) << figure;
            last = fill;
        }
    }
}

TEST_F(PausedGame, ArrowKeysReachEveryControlOfEveryPanel) {
    Level::SetMoney(1000000);
    main->StartJobOnTheRoad({.cargo = kCargoImportedBeer, .dest_city = 3}, main->truck->Owner().Rotation());
    // A gift needs a web address before it is offered, as the gift test further down shows.
    The<ServiceSettings>().Set("links.social", "https://example.org");
    const auto expect_all_reached = [&](PausePanelId id) {
        app.engine.RunFor(1.1);
        // The walk starts from the focused widget if it can be reached, otherwise from the first
        // focusable one that can.
        ui::Widget* start = ui::Focused();
        if (!start || !The<ui::Interface>().CanReach(*start)) start = nullptr;
        for (ui::Widget* widget : The<ui::Interface>().Widgets())
            if (!start && widget->focusable && The<ui::Interface>().CanReach(*widget)) start = widget;
        // A failed assertion here returns from the lambda alone, so the remaining panels are still
        // walked. That is why the panel's number goes into the message.
        ASSERT_NE(start, nullptr) << static_cast<int>(id);
        const std::vector<ui::Widget*> reached = ReachedByArrows(start, [&](const char* key) { Press(key); });
        // A widget passes if it takes no focus, if it cannot be reached at the moment, or if the
        // walk came past it.
        for (ui::Widget* widget : The<ui::Interface>().Widgets())
            EXPECT_TRUE(!widget->focusable || !The<ui::Interface>().CanReach(*widget) ||
                        std::ranges::count(reached, widget))
                << static_cast<int>(id) << " " << widget->Owner().Path();
    };
    for (const int index : {0, 1, 2, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}) {
        const auto id = static_cast<PausePanelId>(index);
        menu->SetPanel(id);
        expect_all_reached(id);
        const bool has_pages = id == PausePanelId::kUpgradeVisual || id == PausePanelId::kUpgradePaint ||
                               id == PausePanelId::kUpgradePerformance;
        // The three upgrade panels show their lists in pages with different controls, so the walk
        // is repeated after each turn of the page. For other panels has_pages ends the loop before
        // its first round.
        for (int page = 0; has_pages && page < 10; ++page) {
            menu->shop->ChangeTuningList(true);
            expect_all_reached(id);
        }
    }
}

TEST_F(PausedGame, ATruckSelectedJustBeforeResumingIsNotLeftFrozen) {
    Level::SetPurchasedVehicle(5, true);
    menu->SetPanel(PausePanelId::kChangeTruck);
    // With trucks 0 and 5 owned, a step back from 0 lands on 5.
    menu->garage->ChangeTruck(false);
    menu->garage->SelectTruck();
    menu->Back();
    app.engine.RunFor(0.2);
    EXPECT_EQ(main->truck->veh_id, 5);
    EXPECT_FALSE(main->truck->rigidbody->IsKinematic());
}

TEST_F(PausedGame, EveryPartOnSaleCanBeBoughtForItsPriceAndHasAPicture) {
    const std::vector<std::string> pictures = The<Art>().Paths<Texture>();
    for (int index = 0; index < kTuningGroupCount; ++index) {
        const auto group = static_cast<TuningGroup>(index);
        ASSERT_FALSE(PartsOnSale(group).empty()) << RulesOf(group).name;
        for (const TuningPart& part : PartsOnSale(group)) {
            SCOPED_TRACE(part.name);
            (part.price.currency == Currency::kGold ? Level::SetGold : Level::SetMoney)(part.price.amount);
            // The balance was set to exactly the price, so 0 afterwards means that the full price
            // was taken, once, and from the right currency.
            menu->shop->PurchaseTuning(group, part.id, part.price);
            EXPECT_EQ(part.price.Balance(), 0);
            // A part without an icon of its own falls back to a picture found by group and id, and
            // that file has to exist.
            if (part.icon.empty()) EXPECT_THAT(pictures, testing::Contains(TuningPicturePath(group, part.id)));

            // This has to be read before ClosePrompt, which would make the second half false.
            // Colours and parts that open a prompt are left out of the check for an installed
            // mark.
            const bool has_no_id = group == TuningGroup::kColor || menu->shop->IsPromptOpen();
            menu->shop->ClosePrompt();
            // The marks on the rows are brought up to date by this refresh, so it comes before the
            // check. A row is named by group and id, such as engine1.
            menu->shop->ApplySavedVehicleTuning();
            if (!has_no_id) EXPECT_TRUE(Part(fmt::format("{}{}/installed", RulesOf(group).name, part.id)).IsActive());
        }
    }
}

TEST_F(PausedGame, PreviewsToggleAndEndWithThePanel) {
    // Part id 0 belongs to the object bullbar1, as the objects count from 1.
    const auto bar_shown = [&] { return main->showroom_vehicle->Owner().Require("bullbar1").IsActive(); };
    menu->SetPanel(PausePanelId::kUpgradeVisual);
    // Viewing the same part again takes it off. The third view leaves it on, so that Back has a
    // preview to end.
    for (const bool shown : {true, false, true}) {
        menu->shop->ViewTuning(TuningGroup::kBullbar, 0);
        EXPECT_EQ(bar_shown(), shown);
    }
    menu->Back();
    EXPECT_EQ(menu->currentPanel, PausePanelId::kChangeTruck);
    EXPECT_FALSE(bar_shown());
}

TEST_F(PausedGame, APriceReadsInWhatPaysIt) {
    const TuningPart respray = PartsOnSale(TuningGroup::kColor).front();
    const TuningPart flag = PartsOnSale(TuningGroup::kSmallFlags).front();
    ASSERT_EQ(respray.price.amount, 1000);
    EXPECT_EQ(Part("color0/price_val").Require<ui::Label>().Text(), "1,000 €");
    EXPECT_EQ(Part("small_flags0/price_val").Require<ui::Label>().Text(), fmt::format("{} §", flag.price.amount));

    // 1500 less the price of 1000 leaves 500, which ties the amount on the label to what is really
    // charged.
    Level::SetMoney(1500);
    menu->shop->PurchaseTuning(TuningGroup::kColor, respray.id, respray.price);
    EXPECT_EQ(Level::GetMoney(), 500);
}

// The sliders mix a colour beside them; the truck takes it only when it is bought.
TEST_F(PausedGame, TheSlidersPreviewTheirColourBesideThemAndTheTruckWearsItOnceBought) {
    const auto coat = [&] {
        return main->showroom_vehicle->Owner().Require<MeshRenderer>("cabin").SharedMaterial()->color;
    };
    menu->SetPanel(PausePanelId::kUpgradePaint);
    // A copy taken before the sliders move, to be compared with the coat read afresh from the
    // material.
    const Color before = coat();
    Part("slider_color_r").Require<ui::Slider>().SetValue(0.1);
    Part("slider_color_g").Require<ui::Slider>().SetValue(0.8);
    Part("slider_color_b").Require<ui::Slider>().SetValue(0.3);
    EXPECT_EQ(Part("color_result").Require<ui::Widget>().color, Color(0.1, 0.8, 0.3));
    EXPECT_EQ(coat(), before);

    const TuningPart respray = PartsOnSale(TuningGroup::kColor).front();
    Level::SetMoney(respray.price.amount);
    // The call carries only an id and a price; the colour bought is the one the sliders show at
    // that moment.
    menu->shop->PurchaseTuning(TuningGroup::kColor, respray.id, respray.price);
    EXPECT_EQ(coat(), Color(0.1, 0.8, 0.3));
    EXPECT_EQ(Level::GetVehicleColor(0), Color(0.1, 0.8, 0.3));
}

// A refresh sets the sliders to the colour bought, and leaves them be under a livery.
TEST_F(PausedGame, ARefreshSetsTheSlidersOnlyToAColourThatIsWorn) {
    const auto mixed = [&] {
        return Color(Part("slider_color_r").Require<ui::Slider>().Value(),
                     Part("slider_color_g").Require<ui::Slider>().Value(),
                     Part("slider_color_b").Require<ui::Slider>().Value());
    };
    const Color bought(0.2, 0.4, 0.6), mixing(0.9, 0.1, 0.1);
    Level::SetVehicleColor(0, bought);
    for (const int paint : {kBasePaint, kBasePaint + 2}) {
        SCOPED_TRACE(paint);
        Level::SetVehiclePaint(0, paint);
        // The sliders are moved away from the bought colour first. Otherwise a refresh that sets
        // them and one that leaves them alone would look the same.
        Part("slider_color_r").Require<ui::Slider>().SetValue(mixing.r);
        Part("slider_color_g").Require<ui::Slider>().SetValue(mixing.g);
        Part("slider_color_b").Require<ui::Slider>().SetValue(mixing.b);
        menu->shop->ApplySavedVehicleTuning();
        // Under the base paint the bought colour is worn and returns to the sliders; under the
        // other paint the mixture stays. The patch beside them must match the sliders in both
        // cases.
        EXPECT_EQ(mixed(), paint == kBasePaint ? bought : mixing);
        EXPECT_EQ(Part("color_result").Require<ui::Widget>().color, mixed());
    }
}

// A removed engine leaves the truck and the profile at once, while its row reads installed until the next refresh.
TEST_F(PausedGame, ARemovedEngineKeepsItsMarkUntilTheShelvesAreRefreshed) {
    Level::SetMoney(100000);
    menu->SetPanel(PausePanelId::kUpgradePerformance);
    // The horsepower before the purchase is kept, so that removal can be shown to restore exactly
    // this figure and not just a lower one.
    const int stock = main->showroom_vehicle->hp;
    const TuningPart engine = PartsOnSale(TuningGroup::kEngine).at(1);
    menu->shop->PurchaseTuning(TuningGroup::kEngine, engine.id, engine.price);
    EXPECT_GT(main->showroom_vehicle->hp, stock);

    menu->shop->RemoveTuning(TuningGroup::kEngine, engine.id);
    EXPECT_EQ(Level::GetVehicleEngine(0), kNoPart);
    EXPECT_EQ(main->showroom_vehicle->hp, stock);
    const std::string row = fmt::format("engine{}", engine.id);
    EXPECT_TRUE(Part(row + "/installed").IsActive());
    EXPECT_FALSE(Part(row + "/purchase").IsActive());

    // From here the row follows the profile again: the installed mark goes and the purchase button
    // returns.
    menu->shop->ApplySavedVehicleTuning();
    EXPECT_FALSE(Part(row + "/installed").IsActive());
    EXPECT_TRUE(Part(row + "/purchase").IsActive());
}

TEST_F(PausedGame, OnlyTheDrivenTruckCanBeTuned) {
    Level::SetPurchasedVehicle(5, true);
    menu->SetPanel(PausePanelId::kChangeTruck);
    const auto& tuning = Part("panel_changetruck/tuning_buttons").Require<ui::Widget>();
    EXPECT_TRUE(tuning.interactive);
    // Trucks 0 and 5 are owned, so the first step shows 5 and the second comes round to the driven
    // truck 0.
    menu->garage->ChangeTruck(true);
    ASSERT_EQ(OnShow(), 5);
    EXPECT_FALSE(tuning.interactive) << "parts bought here would go to the truck that is driven";
    menu->garage->ChangeTruck(true);
    EXPECT_TRUE(tuning.interactive);
}

TEST_F(PausedGame, ADebtorCannotEvenRefit) {
    Level::SetMoney(-1);
    menu->SetPanel(PausePanelId::kUpgradeVisual);
    // The empty braces pass a default price. A balance of -1 is still refused, and nothing is
    // written to the profile.
    menu->shop->PurchaseTuning(TuningGroup::kBullbar, 0, {});
    EXPECT_EQ(menu->currentPanel, PausePanelId::kNotEnoughMoney);
    EXPECT_EQ(Level::GetVehicleBullbar(0), kNoPart);
}

TEST_F(PausedGame, TheDailyRewardClosesAtOnceAndOpensAfterSixHours) {
    const auto& button = Part("btn_dailywatchrewarded").Require<ui::Widget>();
    const auto& label = Part("val_time_dailyreward").Require<ui::Label>();
    // Whole seconds keep the limits below exact, without a fraction left over from the real clock.
    const double claimed = std::floor(The<Clock>().UtcNow());
    const auto at = [&](double seconds) {
        // The time stands still at the given offset while the engine runs on. The inner lambda
        // copies its values because the clock keeps it after this call has returned.
        The<Clock>().utc = [=] { return claimed + seconds; };
        app.engine.RunFor(10.1);
    };
    ASSERT_TRUE(button.interactive);
    menu->rewards->WatchDailyReward();
    EXPECT_EQ(Level::GetMoney(), 5000);
    EXPECT_FALSE(button.interactive);

    // 3420 seconds are 57 minutes, and six hours less 57 minutes leave 5h 3min.
    at(3420);
    EXPECT_EQ(label.Text(), "5h 3min");
    // 21600 seconds are exactly six hours and still too early; the button opens a second later.
    at(21600);
    EXPECT_FALSE(button.interactive);
    at(21601);
    EXPECT_TRUE(button.interactive);
    EXPECT_EQ(label.Text(), "WATCH NOW");
}

TEST_F(PausedGame, AGiftIsOfferedWhileItsPageHasAnAddressAndUntilItIsCollected) {
    EXPECT_FALSE(Part("btn_giftbox").IsActive());
    // An address of a file on disk does not count as a page, so this gift stays hidden while the
    // one with a web address brings up the box.
    The<ServiceSettings>().Set("links.social", "file:///etc/passwd");
    The<ServiceSettings>().Set("links.photos", "https://example.org");
    menu->UpdateStats();
    EXPECT_TRUE(Part("btn_giftbox").IsActive());
    EXPECT_FALSE(Part("gift_like").IsActive());

    // This was the one gift on offer, so the box goes away with it.
    menu->rewards->CollectGift(Gift::kFollow);
    EXPECT_EQ(Level::GetGold(), 5);
    EXPECT_FALSE(Part("btn_giftbox").IsActive());
}

TEST_F(PausedGame, TheStatisticsListWhatThisPlayerUnlockedAndEachTrucksDistance) {
    TemporaryFolder folder;
    // The user folder is redirected before the unlock, so that the list does not depend on what
    // the user of this machine has.
    The<Device>().user_folder = folder.Path();
    AchievementsWrapper::UnlockAchievement(AchievementsWrapper::IdOfTier(2));
    menu->SetPanel(PausePanelId::kProgress);
    const auto& records = Part("panel_progress").Require<ui::Label>("val_records");
    menu->ShowAchievements();
    EXPECT_THAT(records.Text(), testing::HasSubstr("6+"));
    EXPECT_THAT(records.Text(), testing::Not(testing::HasSubstr("2+")));

    // The distance is shown in whole kilometres with a comma for thousands: 1234.4 reads 1,234. A
    // truck that has not been driven gets no line.
    Level::SetTruckDistance(3, 1234.4);
    menu->ShowScores();
    EXPECT_THAT(records.Text(), testing::HasSubstr("3  1,234 km"));
    EXPECT_THAT(records.Text(), testing::Not(testing::HasSubstr("Truck 5 ")));
}

TEST_F(PausedGame, TheFlagShopHasEveryFlagInBothSizes) {
    const auto small = PartsOnSale(TuningGroup::kSmallFlags), big = PartsOnSale(TuningGroup::kBigFlags);
    ASSERT_EQ(small.size(), 29u);
    ASSERT_EQ(big.size(), 29u);
    // A price in another currency turns into -1, so an equal number of the wrong currency cannot
    // pass.
    const auto gold = [](const TuningPart& flag) {
        return flag.price.currency == Currency::kGold ? flag.price.amount : -1;
    };
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_THAT((std::array{gold(small[20]), gold(small[21]), gold(big[0]), gold(big[28])}),
                testing::ElementsAre(100, 130, 150, 180));
    EXPECT_EQ(big[28].name, "Team 8");
    EXPECT_EQ(TuningShop::ChangeFlags(3), "Czech-Republic");
    // The 29 flags have indices 0 to 28, so 29 and -1 lie just outside and share one fallback
    // name. The buttons below count from 1 to 29 instead.
    EXPECT_EQ(TuningShop::ChangeFlags(29), "mardok");
    EXPECT_EQ(TuningShop::ChangeFlags(-1), "mardok");
    for (const char* button : {"Btn_1_Purchase", "Btn_22_View", "Btn_29_Remove"}) {
        EXPECT_TRUE(Part("shelf_small_flags").Find(button)) << button;
        EXPECT_TRUE(Part("shelf_big_flags").Find(button)) << button;
    }
}

TEST_F(PausedGame, DriversAreChargedOnceAndPayAtTen) {
    // Drivers 0 and 1 take 37000 together and the second call for driver 1 takes nothing. That
    // leaves 44999, which is not enough for driver 2.
    Level::SetMoney(12000 + 25000 + 44999);
    for (const int driver : {0, 1, 1, 2}) menu->drivers->HireDriver(driver);
    EXPECT_EQ(menu->currentPanel, PausePanelId::kNotEnoughMoney);
    EXPECT_EQ(Level::GetMoney(), 44999);

    // The hour is set by hand and each setting gets 3.1 seconds to be noticed. 9.95 arms the
    // payday, 10.0 pays 1500 + 3300, and 10.5 must not pay again.
    for (const double hour : {9.95, 10.0, 10.5}) {
        main->weather_system->hour = hour;
        app.engine.RunFor(3.1);
    }
    EXPECT_EQ(Level::GetMoney(), 44999 + 1500 + 3300);
}

TEST_F(PausedGame, ARescuedDoubleSetHangsStillOnItsHitchesForASecond) {
    main->StartJobOnTheRoad({.cargo = kCargoImportedBeer, .dest_city = 3}, main->truck->Owner().Rotation() * Yaw(30));
    menu->Rescue();
    const std::vector<RigidBody*> rig = BodiesOfRig(main->truck->Owner());
    ASSERT_EQ(rig.size(), 3);
    // Taken after the rescue, so it is the place where the truck was put down and has to stay.
    const Vec3 place = main->truck->Owner().Position();
    EXPECT_FALSE(MainGameplay::paused);

    app.engine.RunFor(0.9);
    EXPECT_NEAR(glm::distance(main->truck->Owner().Position(), place), 0, 1e-6);
    // The bodies come in order from the truck backwards, so each neighbouring pair is a hitch: the
    // hitch of the front body and the pin of the one behind must meet in world space.
    for (std::size_t i = 0; i + 1 < rig.size(); ++i) {
        const Object &towing = rig[i]->Owner(), &towed = rig[i + 1]->Owner();
        const auto& joint = towing.Require<CouplingJoint>();
        EXPECT_NEAR(glm::distance(towing.WorldPose() * joint.Hitch(), towed.WorldPose() * joint.Pin()), 0, 1e-3);
        EXPECT_NEAR(DeltaAngle(towing.Heading(), towed.Heading()), 0, 0.01);
    }
    // 0.9 + 0.2 = 1.1 seconds, just past the second in which the rig is held; now the physics must
    // have every body back.
    app.engine.RunFor(0.2);
    for (const RigidBody* body : rig) EXPECT_FALSE(body->IsKinematic());
}

}  // namespace
}  // namespace fw
