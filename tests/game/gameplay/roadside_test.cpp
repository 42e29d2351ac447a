/*
 * Sends the truck through fuel, service, police, sleep, weighing, fines and the ferry by calling
 * the MainGameplay methods directly instead of driving there. A stop usually opens a panel, takes
 * a key and then runs for a while, so the tests wait for the panel, press, and wait again before
 * they look. Money is compared with the starting sum or with a balance set to the exact price. The
 * last step is mostly IsFreeToDrive, since a stop holds the truck and must let it go.
 */
#include "engine/ui/slider.h"
#include "engine/weather/weather_system.h"
#include "game/gameplay/game_fixture.h"
#include "game/vehicle/trailer.h"

namespace fw {
namespace {

using Roadside = GameTest;

// Seconds waited after a stop has begun its work, so that its result is in place before it is
// checked.
constexpr double kServiceTime = 5.2;

TEST_F(Roadside, EveryRefuelFillsTheTankAndTheSliderSetsThePrice) {
    // Truck 0 starts with an empty tank, so the slider covers its whole range. Half of it costs
    // 250 €, which makes a full tank 500 €.
    Level::SetFuel(0, 0);
    Start();
    auto& slider = RequireObject("slider_fuel_tank").Require<ui::Slider>();
    main->PointFuel();
    WaitForPanel();
    slider.SetValue(0.5);
    EXPECT_EQ(TextOf("val_refill_cost"), "250 €");
    Press("Return");
    EXPECT_EQ(Spent(), 250);
    // Only half was paid for, yet the tank is full: the slider sets the price and not the amount.
    EXPECT_NEAR(main->truck->current_fuel_left, main->truck->fuel_tank_capacity, 2);
    Wait(kServiceTime);
    EXPECT_FALSE(main->truck->engine_on);

    // Left where it opens, the slider asks nothing and the tank is filled all the same.
    main->truck->current_fuel_left = main->truck->fuel_tank_capacity / 4;
    // With a quarter left the slider opens at 0.25, and that position costs nothing.
    main->PointFuel();
    WaitForPanel();
    EXPECT_EQ(TextOf("val_refill_cost"), "0000 €");
    slider.SetValue(0.1);
    // The slider cannot go below what is already in the tank, so 0.1 becomes 0.25.
    EXPECT_EQ(slider.Value(), 0.25);
    Press("Return");
    EXPECT_EQ(Spent(), 250);
    EXPECT_NEAR(main->truck->current_fuel_left, main->truck->fuel_tank_capacity, 2);

    Wait(kServiceTime);
    // Refuelling left the engine off, so it has to be started before the truck can drive.
    Press("I");
    EXPECT_TRUE(main->truck->engine_on);
    EXPECT_TRUE(IsFreeToDrive());
}

// Too little money for fuel shuts the keys out until the refusal is read; too little for oil, and a point entered too
// fast, leave them to the player.
TEST_F(Roadside, WhichRefusalsKeepTheKeys) {
    Level::SetFuel(0, 0);
    Level::SetMoney(100);
    Start();
    main->PointFuel();
    WaitForPanel();
    // A full tank costs 500 €, more than the 100 in the profile.
    RequireObject("slider_fuel_tank").Require<ui::Slider>().SetValue(1);
    Press("Return");
    WaitForPanel();
    EXPECT_TRUE(IsShown("Panel_GetMoney"));
    EXPECT_TRUE(MainGameplay::anypanel_open);
    EXPECT_FALSE(main->isSlowedDown);
    Press("Return");

    main->PointService();
    WaitForPanel();
    // Tab asks for oil, while Return asks for repairs.
    Press("Tab");
    WaitForPanel();
    EXPECT_TRUE(IsShown("Panel_GetMoney"));
    EXPECT_FALSE(MainGameplay::anypanel_open);
    EXPECT_EQ(Level::GetMoney(), 100);
    Press("Return");

    main->ShowSlowDownPanel();
    WaitForPanel();
    EXPECT_TRUE(IsShown("Panel_SlowDown"));
    EXPECT_FALSE(MainGameplay::anypanel_open);
    // No panel counts as open here, yet the handbrake holds the truck until the notice is read.
    EXPECT_EQ(main->Controls().handbrakeValue, 1);
    Press("Return");
    EXPECT_TRUE(IsFreeToDrive());
}

TEST_F(Roadside, RepairsAndChangesOilOnlyForThoseWhoCanPay) {
    Level::SetVehicleDamage(0, 40);
    Level::SetOil(0, 0.3);
    // Oil costs 500, which leaves 1,399: one short of the 1,400 that repairing 40 damage costs.
    // The refusal must leave both money and damage as they were.
    Level::SetMoney(1899);
    Start();
    main->PointService();
    WaitForPanel();
    Press("Tab");
    EXPECT_EQ(main->truck->oil_percent, 1);
    Press("Return");
    WaitForPanel();
    EXPECT_TRUE(IsShown("Panel_GetMoney"));
    EXPECT_EQ(Level::GetMoney(), 1399);
    EXPECT_EQ(main->truck->damage, 40);
    Press("Return");
    EXPECT_TRUE(IsFreeToDrive());

    // Exactly the price is enough and leaves 0.
    Level::SetMoney(1400);
    main->PointService();
    WaitForPanel();
    Press("Return");
    Wait(kServiceTime);
    EXPECT_EQ(Level::GetMoney(), 0);
    EXPECT_EQ(main->truck->damage, 0);
    EXPECT_TRUE(IsFreeToDrive());
}

TEST_F(Roadside, PoliceFineATiredDriverUntilAfterSleep) {
    // No rest at all and damage of 71, one over the limit, are two offences of 1,000 each.
    Level::SetFatigue(0);
    Level::SetVehicleDamage(0, 71);
    Start();
    const auto stop_for_police = [&] {
        main->PointPolice();
        Wait(kServiceTime);
        WaitForPanel();
        Press("Return");
    };
    stop_for_police();
    EXPECT_EQ(Spent(), 2000);
    EXPECT_EQ(TextOf("fineTypeSecond"), "NOT SLEEPING ENOUGH");
    Press("I");

    const double bedtime = main->weather_system->hour;
    // Kept because the clock moves on by hours within seconds during the sleep, and the usual
    // length of the day has to be back afterwards.
    const double day_length = main->weather_system->day_length;
    main->PointSleep();
    WaitForPanel();
    Press("Return");
    // The driver sleeps with the brakes off.
    EXPECT_FALSE(main->isSlowedDown);
    EXPECT_EQ(main->Controls().handbrakeValue, 0);
    Wait(kServiceTime);
    EXPECT_GT(main->weather_system->hour, bedtime + 3);
    EXPECT_EQ(main->weather_system->day_length, day_length);
    EXPECT_TRUE(IsFreeToDrive());

    stop_for_police();
    // Only the damage is fined this time, 1,000 more, and it moves up to the first line of the
    // notice.
    EXPECT_EQ(Spent(), 3000);
    EXPECT_EQ(TextOf("fineType"), "TRUCK BEING TOO DAMAGED");
}

TEST_F(Roadside, EveryStopEndsWithTheTruckFree) {
    Start();
    // Pairs each stop with the key that closes it, so that one loop can drive them all through the
    // member pointer.
    const struct {
        void (MainGameplay::*open)();
        const char* key;
    } stops[] = {{&MainGameplay::PointFuel, "Backspace"},      {&MainGameplay::PointService, "Backspace"},
                 {&MainGameplay::PointSleep, "Backspace"},     {&MainGameplay::PointWeight, "Return"},
                 {&MainGameplay::ShowSlowDownPanel, "Return"}, {&MainGameplay::ShowControls, "Return"}};
    for (const auto& stop : stops) {
        SCOPED_TRACE(&stop - stops);
        // The gas is held while the stop opens, so the truck must come to rest against the
        // player's key. Releasing it under the panel must not leave the gas stuck.
        Key("W", true);
        (*main.*stop.open)();
        Wait(kServiceTime + 1.5);
        EXPECT_LT(main->Controls().vehicleSpeed_Km, 0.5);
        Key("W", false);
        Press(stop.key);
        EXPECT_EQ(main->Controls().gas, 0);
        EXPECT_TRUE(IsFreeToDrive());
    }
    // Closing the stops without accepting anything costs nothing.
    EXPECT_EQ(Spent(), 0);
}

TEST_F(Roadside, FinesAreTakenEvenIntoDebt) {
    Level::SetMoney(100);
    Start();
    main->Radar();
    main->SemaforRosu();
    main->PayToll();
    // The three take 650 together, and the balance goes below zero instead of stopping there.
    EXPECT_EQ(Level::GetMoney(), -550);
    Wait(0.5);
    // The first fine is still on show although two more followed it at once.
    EXPECT_EQ(TextOf("txt_popup"), "SPEED LIMIT\n-500€");
}

TEST_F(Roadside, TheFerryLandsTheDoubleSetAtRestOnTheOtherShore) {
    StoreJob(kCargoImportedBeer);
    Start();
    // The same call serves both directions. The checks are EXPECT because ASSERT cannot be used in
    // a function that returns a value.
    const auto cross = [&] {
        main->FerryToLondon();
        Wait(6);
        EXPECT_LT(main->Controls().vehicleSpeed_Km, 2);
        EXPECT_LT(glm::distance(main->truck->trailer->Owner().Position(), main->truck->ref_trailer_attach->Position()),
                  0.05);
        return main->truck->Owner().Position();
    };
    // Both landings lie in this region.
    The<Scenes>().Load("Harta_02", LoadMode::kAdditive);
    const Vec3 there = cross();
    const Vec3 back = cross();
    const Vec3 london = RequireObject("ferrypoint_london").Position();
    const Vec3 france = RequireObject("ferrypoint_france").Position();
    // Two places within 3 of the same landing could be at most 6 apart, so over 100 proves that
    // the crossings ended on different shores.
    EXPECT_GT(glm::distance(there, back), 100);
    for (const Vec3& place : {there, back})
        EXPECT_LT(std::min(glm::distance(place, london), glm::distance(place, france)), 3);
    EXPECT_TRUE(IsFreeToDrive());
}

}  // namespace
}  // namespace fw
