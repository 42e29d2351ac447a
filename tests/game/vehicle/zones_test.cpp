// The truck's side of the road's zones, in a real game.
#include "engine/core/clock.h"
#include "engine/scene/scene.h"
#include "game/gameplay/career/prices.h"
#include "game/gameplay/main_gameplay.h"
#include "game/layers.h"
#include "game/profile/city.h"
#include "game/profile/company.h"
#include "game/profile/job.h"
#include "game/profile/level.h"
#include "game/ui/fly_panel.h"
#include "game/vehicle/physics/vehicle_controller.h"
#include "game/world/point.h"
#include "game/world/police.h"
#include "game/world/radar.h"
#include "support/truck_park.h"

namespace fw {
namespace {

// Runs the real game but does not drive into the zones: the tests call the truck's trigger
// handlers themselves, which makes the speed and the moment of entry exact. The main object and
// the truck exist only after the game has started, so both are looked up after six seconds of
// play.
class Zones : public testing::Test {
protected:
    static constexpr JobTerms kJob{.cargo = kCargoBeer, .dest_city = 4, .dest_company = 0, .reward = 5000};

    void SetUp() override {
        app.StartGame();
        app.engine.RunFor(6);
        main = MainGameplay::Find();
        truck = main->truck;
    }

    // Out of everyone's way: the tests themselves say when it is entered.
    static Collider& AddZone(Object& parent, std::string tag) {
        Object& zone = parent.AddChild("zone", kUp * 500);
        // The tag alone tells one zone from another, as each gets the same Point and Radar
        // whatever it stands for.
        zone.tag = std::move(tag);
        zone.Add<Point>().to_hide = zone.AddChild("marker");
        zone.Add<Radar>();
        return zone.Add<BoxCollider>(Vec3(1)).SetTrigger();
    }
    // The speed is written immediately before the handlers are called, with no frame in between
    // that could replace it.
    void Pass(Collider& zone, double kmh = 30) {
        truck->vehicleController->vehicleSpeed_Km = kmh;
        truck->OnTriggerEnter(zone);
        truck->OnTriggerExit(zone);
    }
    void TakeJob() {
        main->StartJobOnTheRoad(kJob, truck->Owner().Rotation());
        app.engine.RunFor(0.5);
    }

    App app;
    MainGameplay* main = nullptr;
    Vehicle* truck = nullptr;
};

TEST_F(Zones, FinesFallOnlyOnOffenders) {
    Object& checkpoint = NewObject("checkpoint");
    Assemble([&] {
        auto& police = checkpoint.Add<Police>();
        // One object serves as the hidden things and as both sirens, since the test looks at money
        // alone.
        police.hide_things = police.siren_0 = police.siren_1 = checkpoint.AddChild("things");
    });
    enum Action { kNothing, kWait, kTakeJob };
    // The order of the rows matters. A red light passed straight after another light costs
    // nothing, while after a wait of 5.1 seconds it is fined. The first pass of police_trigger is
    // free and the second is not, and cantar_passed costs money only once a job is taken. The two
    // radar rows put the limit at 93, which itself is still allowed.
    const struct {
        Action before;
        const char* tag;
        double kmh;
        bool fined;
    } steps[] = {
        {kNothing, "radar", 93, false},          {kNothing, "radar", 93.1, true},
        {kNothing, "semaforOff", 30, true},      {kNothing, "semaforOff", 30, false},
        {kWait, "semaforOn", 30, false},         {kNothing, "semaforOff", 30, false},
        {kWait, "semaforOff", 30, true},         {kNothing, "opposite_police", 30, false},
        {kNothing, "police_trigger", 30, false}, {kNothing, "police_trigger", 30, true},
        {kNothing, "cantar_passed", 30, false},  {kTakeJob, "cantar_passed", 30, true},
    };
    for (const auto& step : steps) {
        if (step.before == kWait) app.engine.RunFor(5.1);
        if (step.before == kTakeJob) TakeJob();
        const int money = Level::GetMoney();
        // Each step gets a new zone, so whatever carries over from one step to the next is not
        // kept in the zone.
        Pass(AddZone(checkpoint, step.tag), step.kmh);
        EXPECT_EQ(Level::GetMoney() < money, step.fined) << "step " << &step - steps << ", " << step.tag;
    }
}

// The light is judged as the truck came to it, however long it then stands on the line.
TEST_F(Zones, ARedLightIsFinedOnlyWhenTheTruckCameOnRed) {
    // Of the five passes, those fined are red both on entry and on leaving. Coming on green clears
    // the truck even if it leaves on red, and so does waiting on the line until the light turns
    // green.
    const struct {
        const char* came_on;
        double seconds_on_the_line;
        const char* left_on;
        bool fined;
    } passes[] = {
        {"semaforOn", 0, "semaforOff", false}, {"semaforOn", 8, "semaforOff", false},
        {"semaforOff", 8, "semaforOn", false}, {"semaforOff", 0, "semaforOff", true},
        {"semaforOff", 3, "semaforOff", true},
    };
    for (const auto& pass : passes) {
        SCOPED_TRACE(&pass - passes);
        // Outlasts the spell after a light in which a further red one goes unfined, so the rows do
        // not affect each other.
        app.engine.RunFor(5.1);
        Collider& line = AddZone(NewObject("junction"), pass.came_on);
        const int money = Level::GetMoney();
        truck->OnTriggerEnter(line);
        app.engine.RunFor(pass.seconds_on_the_line);
        // The tag is the state of the light, so changing it here switches the light while the
        // truck stands on the line.
        line.Owner().tag = pass.left_on;
        truck->OnTriggerExit(line);
        EXPECT_EQ(money - Level::GetMoney(), pass.fined ? kRedLightFine : 0);
    }
}

TEST_F(Zones, AGreenLightAheadGivesNoLeaveToRunARedOne) {
    Collider& green = AddZone(NewObject("junction"), "semaforOn");
    Collider& red = AddZone(NewObject("junction"), "semaforOff");
    const int money = Level::GetMoney();
    // Entered but not left, so the truck is still in the green zone when it passes the red one.
    // The leave given by the green light must count for that line alone.
    truck->OnTriggerEnter(green);
    Pass(red);
    EXPECT_EQ(money - Level::GetMoney(), kRedLightFine);
}

TEST_F(Zones, APointServesTheSlowAndThoseJustWarned) {
    const HudPanels& panels = main->panels;
    // The limit is 40: a truck at 41 gets the warning panel, one at 40 is served. At 60 it is
    // served all the same when the last warning is 4 seconds old, but 6 seconds are too long ago.
    // The weighing point opens nothing here.
    const struct {
        const char* tag;
        double kmh, seconds_since_warning;
        FlyPanel* panel;
    } visits[] = {{"point_gas", 41, 6, panels.Panel_SlowDown},
                  {"point_gas", 60, 4, panels.Panel_Fuel_1},
                  {"point_service", 40, 6, panels.Panel_Service_1},
                  {"point_sleep", 20, 6, panels.Panel_Sleep_1},
                  {"point_weight", 20, 6, nullptr}};
    for (const auto& visit : visits) {
        SCOPED_TRACE(visit.tag);
        // Moves the last warning back in time, which saves waiting for it to age.
        main->last_update_showslowdown = Now() - visit.seconds_since_warning;
        truck->vehicleController->gas = 1;
        Pass(AddZone(main->Owner(), visit.tag), visit.kmh);
        // Gas is cut whenever a panel opens, the warning included, and left alone when none does.
        EXPECT_EQ(truck->vehicleController->gas == 0, visit.panel != nullptr);
        app.engine.RunFor(1);
        for (FlyPanel* panel : {panels.Panel_SlowDown, panels.Panel_Fuel_1, panels.Panel_Service_1,
                                panels.Panel_Sleep_1, panels.Panel_Weight_Wait})
            EXPECT_EQ(panel->active, panel == visit.panel) << panel->Owner().name;
        // Closes what this visit opened and gives the panels time to go, or they would still count
        // as active in the next round.
        main->HidePoints();
        app.engine.RunFor(2);
    }
}

TEST_F(Zones, OnlyTheDestinationOffersToPark) {
    TakeJob();
    // The first yard has the wrong city and the second the wrong company, so a match on one of the
    // two is not enough. The right one comes last, because its panel would spoil the checks after
    // it.
    const struct {
        int city, company;
        bool offers;
    } yards[] = {{kJob.dest_city + 1, kJob.dest_company, false},
                 {kJob.dest_city, kJob.dest_company + 1, false},
                 {kJob.dest_city, kJob.dest_company, true}};
    for (const auto& yard : yards) {
        auto& company = NewObject("company").Add<Company>();
        company.id = yard.company;
        company.current_city = main->cities[yard.city];
        Pass(AddZone(company.Owner(), "auto_park"));
        app.engine.RunFor(1);
        EXPECT_EQ(main->panels.Panel_AutoPark->active, yard.offers) << yard.city << ", " << yard.company;
    }
}

TEST_F(Zones, ATrailerIsDeliveredOnceAllItsCornersAreInTheBay) {
    TakeJob();
    const Trailer& trailer = *truck->trailer;
    Bounds corners;
    for (const Object* corner :
         {trailer.collider_check0, trailer.collider_check1, trailer.collider_check2, trailer.collider_check3})
        corners.Include(corner->Position());
    // The box is a metre wider than the corners on each side, so a shift of 1.5 leaves the
    // rearmost corner half a metre outside. With the bay centred, all four are in.
    Object& bay = NewObject("bay", {corners.Center() + kForward * 1.5});
    bay.tag = "point_unload";
    bay.SetLayer(kLayerZones);
    bay.Add<BoxCollider>(corners.Size() + 2.0).SetTrigger();
    const int money = Level::GetMoney();

    app.engine.RunFor(0.5);
    EXPECT_TRUE(main->current_job);
    bay.SetPosition(corners.Center());
    app.engine.RunFor(0.5);
    // Delivery ends the job and also takes the trailer off the truck.
    EXPECT_FALSE(main->current_job || truck->trailer);
    EXPECT_EQ(Level::GetMoney(), money + kJob.reward);
}

TEST_F(Zones, AnAbandonedTrailerDoesNotDeliverTheNextJob) {
    TakeJob();
    Trailer& abandoned = *truck->trailer;
    main->CancelJob();
    // A new job put in place by hand, without a trailer of its own. The abandoned one is then the
    // only trailer that could complete it.
    main->current_job = NewObject("Job").Add<Job>();
    Object& bay = NewObject("bay", {abandoned.Owner().Position()});
    bay.tag = "point_unload";
    // The box is large enough to hold the whole trailer, so its corners cannot be what prevents
    // the delivery.
    abandoned.OnTriggerEnter(bay.Add<BoxCollider>(Vec3(60)).SetTrigger());
    app.engine.RunFor(0.1);
    EXPECT_TRUE(main->current_job);
}

TEST_F(Zones, AnEmptyTankStopsTheEngine) {
    main->StartStopEngine(true);
    truck->current_fuel_left = 1.5;
    app.engine.RunFor(7);
    // Exactly zero: with 1.5 in the tank the last unit is not a full one, and the level must not
    // drop below empty.
    EXPECT_EQ(truck->current_fuel_left, 0);
    EXPECT_FALSE(truck->engine_on);
    EXPECT_TRUE(main->panels.Panel_OutOfFuel->active);
}

}  // namespace
}  // namespace fw
