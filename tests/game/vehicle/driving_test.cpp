/*
 * Drives whole rigs on a ProvingGround and checks their stability, gearbox, engine, tyres and
 * grip. The tests set pedals, steering and gears on the driver or drivetrain, let time pass with
 * Wait, WaitUntil or AccelerateTo, and then read the pose, lean, fold or rpm. WaitUntil gives the
 * time until its condition holds, or INFINITY if it never did, so comparing with INFINITY means
 * that something must not happen. Limits are ranges rather than exact results, since the motion
 * comes from the simulation.
 */
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/profile/level.h"
#include "game/surfaces.h"
#include "game/vehicle/physics/car_dynamics.h"
#include "game/vehicle/physics/wheel.h"
#include "game/vehicle/proving_ground.h"

namespace fw {
namespace {

constexpr RigKind kEveryKind[] = {RigKind::kSolo, RigKind::kTrailer, RigKind::kDoubleSet};

// Stores the mode first, so that the refresh finds it, and then takes away the aids: gears and
// clutch are left to the driver, and the engine can stall. Going back means undoing this by hand,
// as the fumbling test does.
void SwitchToRealMode(ProvingGround& rig) {
    Level::SetDrivingMode(static_cast<int>(DrivingMode::RealMode));
    rig.driver.RefreshSteeringMode();
    rig.drivetrain.automatic = rig.drivetrain.autoClutch = false;
    rig.drivetrain.canStall = true;
}

TEST(Driving, EveryKindOfTractorStandsLevelAndTowsAtItsTopSpeed) {
    // Fields that are left out keep the defaults of TractorMeasures, so each entry spells out only
    // where it differs.
    const TractorMeasures tractors[] = {
        {.mass = 5400, .power = 400, .torque = 2200, .top_speed_kmh = 96},
        {.axles_z = {2.6, -2.6}, .hitch_z = -2.2, .mass = 6000, .top_speed_kmh = 150, .wheel_radius = 0.68},
        {.mass = 4800, .power = 750, .torque = 3300, .top_speed_kmh = 205},
        kThreeAxles,
        {.axles_z = {1.9, -1.2, -2.55, -3.9}, .hitch_z = -2.3, .mass = 7400, .top_speed_kmh = 141},
        {.axles_z = {2.6, 1.2, -1.6, -2.95}, .steered_axles = 2, .hitch_z = -2, .mass = 7000},
    };
    for (const TractorMeasures& measures : tractors) {
        SCOPED_TRACE(&measures - tractors);
        {
            // The inner block ends the solo ground before the one with the trailer is built.
            ProvingGround solo(RigKind::kSolo, measures, 0.03);
            solo.Wait(3);
            EXPECT_NEAR(solo.Place().y, 0, 0.01);
            EXPECT_LT(solo.Lean(), 0.3);
        }
        ProvingGround rig(RigKind::kTrailer, measures, 0.03);
        EXPECT_LT(rig.AccelerateTo(measures.top_speed_kmh), 150);
        // A short jerk at the wheel at top speed. Within 6 s of steering straight, the trailer
        // must be back in line to within 1.
        rig.driver.steer = 0.5;
        rig.Wait(0.5);
        rig.driver.steer = 0;
        rig.Wait(6);
        EXPECT_LT(rig.Fold(), 1);
    }
}

TEST(Driving, NoSwerveOnTheKeysFoldsOrTipsARig) {
    for (const RigKind kind : kEveryKind) {
        for (const double kmh : {60, 90, 125}) {
            ProvingGround rig(kind);
            rig.AccelerateTo(kmh);
            const double began = Now();
            const auto swerve_until_lost = [&] {
                // Swings the wheel over every 1.5 s: 4 s in, Repeat gives 1 and the steering is
                // 0.5, and at 5 s it gives 2 and the steering is -0.5.
                rig.driver.steer = Repeat(SecondsSince(began), 3) < 1.5 ? 0.5 : -0.5;
                // The comparison becomes 0 or 1, so after 7 s the brake goes fully on and the next
                // line takes the gas away. The rig keeps swerving while it brakes.
                rig.driver.brakeValue = SecondsSince(began) > 7;
                rig.driver.gas = 1 - rig.driver.brakeValue;
                return rig.Fold() > 45 || rig.Lean() > 5;
            };
            EXPECT_EQ(rig.WaitUntil(swerve_until_lost, 15), INFINITY) << static_cast<int>(kind) << " at " << kmh;
        }
    }
}

TEST(Driving, ARigStaysOnItsWheelsInACrashAndWhenFoldedInReverse) {
    for (const RigKind kind : kEveryKind) {
        // At 0 the rig meets the wall squarely, at 70 it strikes it at a slant.
        for (const double wall_angle : {0, 70}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(kind) << " at " << wall_angle);
            ProvingGround rig(kind, kTwoAxles, 0.03);
            const auto tips = [&] { return rig.Lean() > 30; };
            rig.AccelerateTo(100);
            // Placed only once the rig is at speed, 30 ahead of where the tractor is by then. At
            // 100 km/h that is a little over a second away, well within the 6 s that follow.
            const Pose wall{rig.tractor.Position() + kForward * 30, Yaw(wall_angle)};
            NewObject("wall", wall).Add<BoxCollider>(Vec3{400, 10, 0.5});
            rig.driver.gas = 0;
            EXPECT_EQ(rig.WaitUntil(tips, 6), INFINITY);
            // In the wall's own frame the near side has negative z, so this shows that the tractor
            // did not go through.
            EXPECT_LT((wall.Inverse() * rig.tractor.Position()).z, 0);

            PlaceRig(rig.tractor, rig.start);
            rig.driver.GearReverse();
            // Steady gas and steering in reverse fold the rig. Folding is accepted here, and only
            // tipping over counts as a failure.
            rig.driver.gas = rig.driver.steer = 0.7;
            EXPECT_EQ(rig.WaitUntil(tips, 20), INFINITY);
        }
    }
}

TEST(Driving, ARigThatIsHeldOrPlacedAtSpeedStaysAtRest) {
    ProvingGround rig(RigKind::kDoubleSet);
    const Pose quay{{9000, 0, -300}, Yaw(200)};
    // The second round starts from the quay where the first one ended and reaches speed again
    // there.
    for (const bool held : {false, true}) {
        rig.AccelerateTo(70);
        rig.driver.steer = 0.1;
        rig.Wait(2);
        rig.driver.gas = rig.driver.steer = 0;
        // With held false the body stays free, so the rig is still rolling when it is placed. With
        // held true it is frozen across the move and let go afterwards. Neither way may old speed
        // come back.
        rig.body.SetKinematic(held);
        rig.Wait(1);
        PlaceRig(rig.tractor, quay);
        rig.Wait(1);
        rig.body.SetKinematic(false);
        EXPECT_EQ(rig.WaitUntil([&] { return rig.Motion() > 1; }, 3), INFINITY) << held;
        EXPECT_LT(glm::distance(rig.tractor.Position(), quay.position), 0.5) << held;
        EXPECT_LT(rig.Fold(), 0.1) << held;
    }
}

TEST(Driving, AGearChangePassesThroughNeutralButStartingOffIsInstantAndTheClutchClosingEndsIt) {
    ProvingGround rig(RigKind::kSolo);
    rig.drivetrain.automatic = false;
    // Gives up after 2 s, so a gear that is never reached comes back as INFINITY.
    const auto time_to = [&](int gear) { return rig.WaitUntil([&] { return rig.drivetrain.gear == gear; }, 2); };
    rig.driver.ManualUp();
    EXPECT_LT(time_to(kGearFirst), 0.1);
    rig.driver.ManualUp();
    rig.Wait(0.5);
    EXPECT_EQ(rig.drivetrain.gear, kGearFirst) << "the clutch closing behind the start-off ends the change";
    EXPECT_FALSE(rig.drivetrain.changingGear);
    rig.driver.ManualUp();
    // The two times add up: about 0.2 s to neutral and another 0.165 s to the next gear, some
    // 0.365 s for the whole change.
    EXPECT_NEAR(time_to(kGearNeutral), 0.2, 0.04);
    rig.driver.GearReverse();  // refused, in the middle of a change
    EXPECT_NEAR(time_to(kGearFirst + 1), 0.165, 0.03);
    EXPECT_EQ(time_to(kGearReverse), INFINITY);
}

TEST(Driving, AChangeInRealModeEndsThoughTheClutchIsLetUpBeforeItIsDone) {
    ProvingGround rig(RigKind::kSolo);
    SwitchToRealMode(rig);
    rig.driver.clutch = rig.driver.gas = 1;
    rig.Wait(1);
    rig.driver.gear_to_change = kGearFirst + 1;
    rig.Wait(0.1);
    // Lets the clutch up 0.1 s after the gear was asked for. The change must still run to its end
    // instead of hanging halfway.
    rig.driver.clutch = 0;
    rig.Wait(1);
    EXPECT_FALSE(rig.drivetrain.changingGear);
    EXPECT_EQ(rig.drivetrain.gear, kGearFirst + 1);
    EXPECT_GT(rig.drivetrain.rpm, rig.drivetrain.engageRPM);
}

TEST(Driving, ARigPutInGearBeforeItsFirstStepDrivesOff) {
    ProvingGround rig(RigKind::kSolo);
    // Sets the gear directly, before any time has passed, so the first step already has to cope
    // with an engaged gear.
    rig.drivetrain.gear = kGearFirst;
    rig.driver.gas = 1;
    rig.Wait(3);
    EXPECT_TRUE(std::isfinite(rig.drivetrain.rpm));
    EXPECT_GT(rig.Kmh(), 10);
}

TEST(Driving, TheAutomaticStillShiftsUpWhenItIsDueDuringItsPause) {
    ProvingGround rig(RigKind::kSolo);
    rig.drivetrain.shiftTime = 2;  // the pause after a change then outlasts second gear
    rig.drivetrain.shiftUpRPM = 1500;
    // If an upshift that falls due during the pause were lost, the truck would be stuck in a low
    // gear and miss the 40 s.
    EXPECT_LT(rig.AccelerateTo(90), 40);
}

TEST(Driving, InRealModeTheEngineStallsAndTheStarterBringsItBack) {
    ProvingGround rig(RigKind::kTrailer);
    SwitchToRealMode(rig);
    rig.Wait(1);
    rig.driver.gear_to_change = kGearFirst + 2;
    rig.Wait(1);
    EXPECT_EQ(rig.drivetrain.gear, kGearNeutral) << "without the clutch";

    // The gear asked for above is not asked for again: pressing the clutch lets it in. The brake
    // is held so that letting the clutch up afterwards stalls the engine.
    rig.driver.clutch = rig.driver.brakeValue = 1;
    rig.Wait(1);
    rig.driver.clutch = 0;
    rig.Wait(3);
    EXPECT_LT(rig.drivetrain.rpm, 20);

    // Freeing the engine from the wheels must not start it. That takes the starter.
    rig.driver.clutch = 1;
    rig.Wait(1);
    EXPECT_LT(rig.drivetrain.rpm, 20);
    rig.driver.start_engine = true;
    EXPECT_LT(rig.WaitUntil([&] { return rig.drivetrain.rpm > 500; }, 5), 3);
    rig.driver.start_engine = false;
    // With the starter released and the clutch still down, the engine has to settle at its idle
    // speed of about 600.
    rig.Wait(5);
    EXPECT_NEAR(rig.drivetrain.rpm, 600, 30);
}

TEST(Driving, AnUnknownKindOfTyreIsReportedAndTheWheelsKeepTheirOwn) {
    ProvingGround rig(RigKind::kSolo);
    Axles& axles = *rig.driver.axles;
    axles.frontAxle.tires = "slicks";
    rig.Wait(0.5);
    const std::vector<std::string> log = RecentLogLines();
    const std::string warning =
        "Torqline: Tires \"slicks\" not found. Using standard tires data on front axle (" + rig.tractor.name + ")";
    // Half a second spans many steps, yet the warning may appear only once.
    EXPECT_EQ(std::ranges::count_if(log, [&](const std::string& line) { return line.ends_with(warning); }), 1);
    EXPECT_EQ(axles.frontAxle.leftWheel->b[1], -80);  // a wheel's own
    // The rear axle shows that one bad name does not affect the other: its wheel has the
    // coefficients of the tyres it names.
    EXPECT_EQ(axles.rearAxle.leftWheel->b, ParametersOf(*TiresNamed(axles.rearAxle.tires)).b);
    EXPECT_LT(rig.AccelerateTo(30), 10);
}

TEST(Driving, TheSteeredWheelsReportTheirAligningMomentOnlyWithForceFeedback) {
    for (bool feedback : {false, true}) {
        ProvingGround rig(RigKind::kSolo);
        CarDynamics& dynamics = rig.tractor.Require<CarDynamics>();
        dynamics.enableForceFeedback = feedback;
        rig.AccelerateTo(30);
        rig.driver.gas = 0.3;
        // Read before the steering moves, so that the turn is judged by the change it makes and
        // not by what driving straight already gives.
        const double straight = dynamics.forceFeedback;
        rig.driver.steer = 0.5;
        rig.Wait(2);
        const double turning = dynamics.forceFeedback;
        EXPECT_EQ(rig.driver.axles->rearAxle.leftWheel->Mz, 0);
        if (feedback)
            EXPECT_GT(std::abs(turning - straight), 5) << straight << " " << turning;
        else
            EXPECT_EQ(turning, 0);
    }
}

TEST(Driving, NoRigSlidesAcrossASideSlopeWhileItStands) {
    for (RigKind kind : kEveryKind) {
        // The road falls away to the rig's right.
        ProvingGround rig(kind, kTwoAxles, 0.02, {{}, Euler(-Degrees(std::atan(0.12)), 0, 0) * Yaw(90)});
        // The rig may settle on its springs first. Only what it moves in the 10 s after that
        // counts as sliding.
        rig.Wait(4);
        const Vec3 stood_at = rig.Place();
        rig.Wait(10);
        EXPECT_LT(glm::distance(rig.Place(), stood_at), 0.05) << static_cast<int>(kind);
    }
}

TEST(Driving, SandHoldsATruckBack) {
    ProvingGround rig(RigKind::kTrailer);
    RequireObject("track").Require<Collider>().SetMaterial(&kSandSurface);
    EXPECT_GT(rig.AccelerateTo(30), 5.5) << "it takes under 4 s on the road";
    // The wheel must report the sand itself, which ties the slower start to the surface.
    EXPECT_EQ(rig.driver.axles->allWheels[0]->physicMaterial, &kSandSurface);
}

TEST(Driving, ASoftTyreGivesUnderLoadAndAFlatOneRidesOnItsRim) {
    ProvingGround rig(RigKind::kSolo);
    for (Wheel* wheel : rig.driver.axles->allWheels) wheel->tirePressureEnabled = true;
    rig.Wait(5);
    EXPECT_LT(rig.Motion(), 0.01);
    // With pressure taken into account, the truck sits about 0.05 lower than the level stance, and
    // on punctured tyres about 0.138 lower.
    EXPECT_NEAR(rig.Place().y, -0.05, 0.03);
    for (Wheel* wheel : rig.driver.axles->allWheels) wheel->tirePuncture = true;
    rig.Wait(5);
    EXPECT_NEAR(rig.Place().y, -0.138, 0.01);
}

void FumbleOnce(VehicleController& driver, Random& random) {
    // Draws up to 2 and cuts off at 1, so about half of the presses are to the floor. The gas is
    // pressed in 70 % of the calls and fully down in about 35 %.
    const auto pedal = [&](double chance) { return random.Chance(chance) ? std::min(random.Real(0, 2), 1.0) : 0; };
    driver.gas = pedal(0.7);
    driver.brakeValue = pedal(0.2);
    driver.handbrakeValue = pedal(0.1);
    driver.clutch = pedal(0.4);
    driver.steer = random.Real(-1, 1);
    driver.start_engine = random.Chance(0.5);
    // ManualUp is listed twice to make it twice as likely as any other lever, which helps the rig
    // get into the higher gears.
    constexpr void (VehicleController::*kLevers[])() = {
        &VehicleController::GearForward, &VehicleController::GearReverse, &VehicleController::GearN,
        &VehicleController::ManualUp,    &VehicleController::ManualUp,    &VehicleController::ManualDown};
    if (random.Chance(0.3)) (driver.*random.Pick(kLevers))();
}

TEST(Driving, NoFumblingBreaksTheStateOrJamsTheGearbox) {
    for (int seed = 0; seed < 18; ++seed) {
        SCOPED_TRACE(seed);
        Random random(seed);
        ProvingGround rig(kEveryKind[seed % 3], kTwoAxles, 0.02 + 0.005 * random.Int(0, 3));
        // Kind and gearbox change at different rates, so 18 seeds try each of the nine pairs
        // twice. Seed 7 gives kind 1 and gearbox 2, which is real mode. Gearbox 1 just turns the
        // automatic off.
        const int gearbox = seed / 3 % 3;
        rig.drivetrain.automatic = gearbox == 0;
        if (gearbox == 2) SwitchToRealMode(rig);
        for (int fumble = 0; fumble < 200; ++fumble) {
            FumbleOnce(rig.driver, random);
            rig.Wait(random.Real(0.01, 1));
            // A NaN fails this too, as it is not less than anything. The assertion ends the test
            // at once, because later steps would only repeat the damage.
            ASSERT_LT(rig.Motion(), 60);
            ASSERT_LT(std::abs(rig.drivetrain.rpm), 20000);
        }

        // Puts the controls back to normal and returns the same rig to its start. Reaching 80 in
        // time then shows that nothing from the 200 fumbles is left jammed.
        Level::SetDrivingMode(static_cast<int>(DrivingMode::Tilt));
        rig.driver.RefreshSteeringMode();
        rig.drivetrain.automatic = true;
        rig.drivetrain.canStall = false;
        rig.driver.steer = 0;
        PlaceRig(rig.tractor, rig.start);
        EXPECT_LT(rig.AccelerateTo(80), 30);
    }
}

}  // namespace
}  // namespace fw
