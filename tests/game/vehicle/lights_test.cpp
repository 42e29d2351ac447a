/*
 * Works the switches, pedals and signals of a truck that pulls a double set and reads the result
 * from its lamps, its headlight beam and its sounds. Most checks also look at the last trailer, so
 * a state has to travel down the whole train to pass. The fixture's members depend on their order:
 * the park comes first, the truck is added to it, and the trailers are parked behind that truck.
 */
#include "engine/audio/audio_source.h"
#include "engine/render/projector.h"
#include "game/vehicle/physics/rig.h"
#include "game/vehicle/physics/vehicle_controller.h"
#include "support/truck_park.h"

namespace fw {
namespace {

class Lights : public testing::Test {
protected:
    void SetUp() override { park.Run(1); }

    // The share of two seconds in which the lamps burn.
    double DutyOf(const LightGroup& lamps) {
        constexpr int kFrames = 120;
        int lit = 0;
        for (int frame = 0; frame < kFrames; ++frame) {
            park.app.engine.RunFrame();
            lit += lamps.IsOn();
        }
        return static_cast<double>(lit) / kFrames;
    }
    bool Sounds(std::string_view name) { return truck.Owner().Require<AudioSource>(name).IsPlaying(); }

    TruckPark park;
    Vehicle& truck = park.AddTruck();
    Trailer& last_trailer = *ParkTrailerBehind(truck, TruckPark::kBareDoubleSet).Train().back();
};

TEST_F(Lights, TheSwitchStepsThroughThreePhasesAndTheFlashPutsEachBack) {
    const Projector& beam = *truck.Owner().GetInTree<Projector>();
    // A beam that is not live counts as a reach of 0, so the dark phase fits the same table.
    const auto reach = [&] { return beam.IsLive() ? beam.far_clip : 0; };
    // The switch is moved once per row and hands back its new phase: 1, 2, then 0. A flash
    // lengthens the beam from 15 to 50 or from nothing to 50, but in phase 2 it shortens it from
    // 50 to 15.
    const struct {
        int phase;
        bool low, high;
        double reach, flash_reach;
    } steps[] = {{1, true, false, 15, 50}, {2, true, true, 50, 15}, {0, false, false, 0, 50}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.phase);
        EXPECT_EQ(truck.HeadlightSwitch(), step.phase);
        truck.Blitz(true);
        EXPECT_EQ(reach(), step.flash_reach);
        truck.Blitz(false);
        EXPECT_EQ(reach(), step.reach);
        EXPECT_EQ(truck.low_beam.IsOn(), step.low);
        EXPECT_EQ(truck.high_beam.IsOn(), step.high);
        EXPECT_EQ(last_trailer.pozitii_spate.IsOn(), step.low);
    }
}

// However the cab leans on its springs or on a slope, the beam dips as far against the road ahead.
TEST_F(Lights, TheBeamDipsAgainstTheWorldAndKeepsItsHeading) {
    Object& projector = truck.Owner().GetInTree<Projector>()->Owner();
    truck.Owner().SetRotation(Euler({-6, 30, 4}));
    const Vec3 before = projector.EulerAngles();
    // The dip is 10 degrees in phase 1 and 5 in phase 2, measured in world angles although the
    // truck itself is pitched by -6 and rolled by 4.
    for (const auto& [phase, dip] : {std::pair{1, 10.0}, std::pair{2, 5.0}}) {
        SCOPED_TRACE(phase);
        truck.Headlights(phase);
        const Vec3 angles = projector.EulerAngles();
        EXPECT_NEAR(angles.x, dip, 1e-6);
        EXPECT_NEAR(angles.y, before.y, 1e-6);
        EXPECT_NEAR(angles.z, before.z, 1e-6);
    }
}

TEST_F(Lights, BrakeAndReverseLightsFollowPedalAndGear) {
    // On comes first, so the second pass proves that lamps which did burn go out again.
    for (bool on : {true, false}) {
        truck.PedalBrake(on);
        on ? truck.vehicleController->GearReverse() : truck.vehicleController->GearN();
        park.Run(1.5);
        EXPECT_EQ(truck.stops.IsOn(), on);
        EXPECT_EQ(last_trailer.stops.IsOn(), on);
        EXPECT_EQ(truck.rear_lights.IsOn(), on);
        EXPECT_EQ(Sounds("sound_reverse"), on);
    }
}

TEST_F(Lights, SignalsAndHazardsTakeOverFromEachOther) {
    // The order matters: the left signal in between cancels the hazards, so the next hazard call
    // switches them on again, and just the call after that switches them off.
    const struct {
        const char* action;
        std::function<void()> act;
        bool left, right;
    } steps[] = {
        {"left", [&] { truck.TurnSignals(kSignalLeft); }, true, false},
        {"right", [&] { truck.TurnSignals(kSignalRight); }, false, true},
        {"hazards on", [&] { truck.Hazards(); }, true, true},
        {"left again", [&] { truck.TurnSignals(kSignalLeft); }, true, false},
        {"hazards again", [&] { truck.Hazards(); }, true, true},
        {"hazards off", [&] { truck.Hazards(); }, false, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.action);
        step.act();
        // A blinking lamp burns for about 35 percent of the time, or 42 of the 120 frames. The
        // flag turns the expected share into 0 for a side that should stay dark.
        EXPECT_NEAR(DutyOf(truck.blinkers_left), step.left * 0.35, 0.03);
        EXPECT_NEAR(DutyOf(last_trailer.blinkers_left), step.left * 0.35, 0.03);
        EXPECT_NEAR(DutyOf(truck.blinkers_right), step.right * 0.35, 0.03);
        EXPECT_EQ(Sounds("sound_blink"), step.left || step.right);
    }
}

TEST_F(Lights, ASignalCancelsItselfShortlyAfterATurn) {
    truck.TurnSignals(kSignalRight);
    PlaceRig(truck.Owner(), {{}, Yaw(-70)});
    park.Run(2);
    PlaceRig(truck.Owner(), {{}, Yaw(-80)});
    // The two checks bracket the moment of cancelling: still signalling 0.7 seconds after the
    // second placing, finished by 0.9.
    park.Run(0.7);
    EXPECT_TRUE(truck.rightBlinkers);
    park.Run(0.2);
    EXPECT_FALSE(truck.rightBlinkers);
}

}  // namespace
}  // namespace fw
