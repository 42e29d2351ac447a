/*
 * Compares the engine curve and the tyre formulas with fixed numbers. These are pure calculations,
 * so no world or vehicle is built, and a failure points at the formula or at the tyre data.
 */
#include <gtest/gtest.h>

#include "game/vehicle/physics/engine_curve.h"
#include "game/vehicle/physics/tire_model.h"

namespace fw {
namespace {

TEST(EngineCurve, MatchesValuesWorkedOutByHand) {
    const EngineCurve engine{
        .maxPower = 500, .maxPowerRPM = 2200, .maxTorque = 2500, .maxTorqueRPM = 1300, .minRPM = 600, .maxRPM = 2600};
    // The speeds cover standstill, a point below minRPM, both peaks, a point between them and one
    // beyond maxRPM, where torque is 0 but friction still grows. At 2200 rpm, 1596.9 times 230.4
    // rad/s is about 368 kW, or 500 metric horsepower.
    const struct {
        double rpm, torque, friction_share;
    } cases[] = {{0, 0, 0.25},           {300, 1020.7, 0.1505},  {1300, 2500, 0.1375},
                 {1750, 2274.2, 0.1764}, {2200, 1596.9, 0.2154}, {3000, 0, 0.2846}};
    for (const auto& c : cases) {
        EXPECT_NEAR(engine.CalcEngineTorque(c.rpm), c.torque, 0.1) << c.rpm;
        EXPECT_NEAR(engine.FrictionShare(c.rpm), c.friction_share, 0.0001) << c.rpm;
    }
}

TEST(TireModel, MatchesValuesWorkedOutByHand) {
    const TireParameters& truck = ParametersOf(*TiresNamed("truck_rear"));
    EXPECT_NEAR(CalcLongitudinalForce(truck.b, 10, 0.02, 0.6).force, 4286.1, 0.1);
    // The force takes the sign of the slip, so braking slip gives a negative one.
    EXPECT_NEAR(CalcLongitudinalForce(truck.b, 10, -1.5, 0.6).force, -11251.0, 0.1);
    EXPECT_NEAR(CalcLongitudinalForce(truck.b, 4, 0.1, 1).force, 7992.8, 0.1);
    const TireParameters& touring = ParametersOf(Tires::touring_front);
    EXPECT_NEAR(CalcLateralForce(touring.a, 10, 2, 0, 0.55, 1).force, 3555.3, 0.1);
    EXPECT_NEAR(CalcLateralForce(touring.a, 15, -8, 3, 0.55, 1).force, -9576.7, 0.1);
}

TEST(TireModel, TheAligningMomentMatchesValuesWorkedOutByHandForTheKindsThatKnowIt) {
    // The coefficients are optional. Reading them is only valid for a kind that has them, and
    // truck_front below does not.
    const AligningCoefficients& c = *ParametersOf(Tires::competition_front).c;
    EXPECT_NEAR(CalcAligningForce(c, 4, 2, 0, 1), -73.58, 0.01);
    EXPECT_NEAR(CalcAligningForce(c, 10, -3, 2, 0.55), 235.54, 0.01);
    EXPECT_NE(ParametersOf(Tires::competition_rear).c, c);
    EXPECT_FALSE(ParametersOf(Tires::truck_front).c);
}

TEST(TireModel, InterpolatesTheIdealSlipAndHoldsItBeyondTheTable) {
    const TireParameters& truck = ParametersOf(Tires::truck_rear);
    const IdealSlipTable table(truck.a, truck.b, 0.6, 0.5);
    // Tries the table's start, a load between entries and one past its end.
    EXPECT_NEAR(table.At(0).ratio, 0.1, 1e-9);
    EXPECT_NEAR(table.At(4.25).ratio, 0.135, 1e-9);
    EXPECT_NEAR(table.At(20).ratio, 0.23, 1e-9);
}

}  // namespace
}  // namespace fw
