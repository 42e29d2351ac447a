/*
 * Drives three kinds of rig through a drop, a full run up the gears, a hard stop, a lane change
 * and a hill, and holds the results against one table of figures. Each manoeuvre runs for 3 rigs,
 * 3 physics steps and 2 distances from the origin, 18 cases in all. The figures are the same for
 * each step and distance, so handling that shifts with either shows up as a failure.
 */
#include <set>

#include <fmt/format.h>

#include "engine/core/random.h"
#include "game/vehicle/proving_ground.h"

namespace fw {
namespace {

struct RigFigures {
    const char* name;
    RigKind kind;
    double settling_s;
    double to_80_s;
    double top_kmh;
    double from_80_m;
};

// GoogleTest finds this by argument lookup and prints the name where it would otherwise dump the
// raw bytes.
void PrintTo(const RigFigures& figures, std::ostream* out) { *out << figures.name; }

constexpr RigFigures kRigs[] = {
    {"Solo", RigKind::kSolo, 1.9, 9.4, 155, 29},
    {"Trailer", RigKind::kTrailer, 2.4, 17.6, 150, 63},
    {"DoubleSet", RigKind::kDoubleSet, 2.7, 21.5, 148, 76},
};
// A share of the figure: 9.4 seconds may be off by 1.41. The top speed has its own fixed margin of
// 5 km/h.
constexpr double kTolerance = 0.15;

// The rig, the physics step in milliseconds, and the distance from the origin in kilometres.
class Manoeuvre : public testing::TestWithParam<std::tuple<RigFigures, int, int>> {
protected:
    static const RigFigures& Figures() { return std::get<0>(GetParam()); }
    static ProvingGround OnGrade(double percent, double heading = 0) {
        const auto& [figures, step_ms, km] = GetParam();
        // A grade of 15 percent is an angle of about 8.5 degrees, and the minus sign lifts the
        // nose.
        const Quat rotation = Euler(-Degrees(std::atan(percent / 100)), 0, 0) * Yaw(heading);
        // The factors 600 and 800 form a 3-4-5 triangle, so 12 km gives (7200, 0, 9600), exactly
        // 12000 metres out.
        return ProvingGround(figures.kind, kTwoAxles, step_ms / 1000.0, {{km * 600, 0, km * 800}, rotation});
    }
};

TEST_P(Manoeuvre, SettlesAfterADropAndStandsStill) {
    ProvingGround rig = OnGrade(0);
    rig.driver.handbrakeValue = 1;
    PlaceRig(rig.tractor, rig.start * Pose{kUp * 3});
    double last_motion = 0;
    // The comma makes the condition always false, so the wait lasts its full 8 seconds while the
    // time of the latest motion is noted.
    rig.WaitUntil([&] { return last_motion = rig.Motion() > 0.05 ? Now() : last_motion, false; }, 8);
    EXPECT_LT(last_motion, Figures().settling_s * (1 + kTolerance));
    EXPECT_NEAR(rig.Place().y, 0, 0.07);
    EXPECT_EQ(rig.WaitUntil([&] { return rig.Motion() > 0.002; }, 10), INFINITY);
}

TEST_P(Manoeuvre, AcceleratesThroughAllGearsToItsTopSpeed) {
    ProvingGround rig = OnGrade(0);
    const double t = rig.AccelerateTo(80);
    EXPECT_NEAR(t, Figures().to_80_s, Figures().to_80_s * kTolerance);
    // AccelerateTo leaves the gas fully down, so the rig goes on gaining speed here.
    rig.Wait(120);
    EXPECT_EQ(rig.drivetrain.gear, 7);
    EXPECT_NEAR(rig.Kmh(), Figures().top_kmh, 5);
    EXPECT_LT(rig.Fold(), 0.1);
}

TEST_P(Manoeuvre, BrakesStraightThenReverses) {
    ProvingGround rig = OnGrade(0);
    rig.AccelerateTo(80);
    const Vec3 braked_at = rig.Place();
    rig.driver.gas = 0;
    rig.driver.brakeValue = 1;
    rig.WaitUntil([&] { return rig.Kmh() < 0.1; }, 20);
    const Vec3 stopped_at = rig.Place();
    EXPECT_NEAR(stopped_at.z - braked_at.z, Figures().from_80_m, Figures().from_80_m * kTolerance);
    EXPECT_NEAR(stopped_at.x, braked_at.x, 0.3);
    EXPECT_LT(rig.Fold(), 1);

    rig.Wait(2);
    rig.driver.GearReverse();
    rig.driver.brakeValue = 0;
    rig.driver.gas = 0.5;
    EXPECT_LT(rig.WaitUntil([&] { return rig.Place().z < stopped_at.z - 10; }, 10), 10);
    EXPECT_LT(rig.Fold(), 5);
}

TEST_P(Manoeuvre, ChangesLaneAt90) {
    ProvingGround rig = OnGrade(0);
    rig.AccelerateTo(90);
    const double lane = rig.Place().x + 3.5;
    double furthest = -INFINITY;
    rig.WaitUntil(
        [&] {
            rig.driver.gas = rig.Kmh() < 90;
            // Steers by the offset and damps by the heading: 3.5 m off the lane gives 0.028, which
            // a heading of 4 degrees towards it cancels.
            rig.driver.steer = 0.008 * (lane - rig.Place().x) - 0.007 * rig.Heading();
            furthest = std::max(furthest, rig.Place().x);
            return rig.Fold() > 10 || rig.Lean() > 5;
        },
        10);
    EXPECT_NEAR(rig.Place().x, lane, 0.2);
    EXPECT_LT(furthest, lane + 0.5);
    EXPECT_LT(rig.Fold(), 0.5);
}

TEST_P(Manoeuvre, HoldsOnFifteenPercentThenClimbsIt) {
    ProvingGround rig = OnGrade(15);
    rig.driver.brakeValue = 1;
    rig.Wait(4);
    const Vec3 held_at = rig.Place();
    rig.Wait(10);
    // Swaps the brakes in one step: the handbrake takes over the 1 and the foot brake drops to 0.
    // Each has then held the rig alone for 10 seconds.
    rig.driver.handbrakeValue = std::exchange(rig.driver.brakeValue, 0);
    rig.Wait(10);
    EXPECT_LT(glm::distance(rig.Place(), held_at), 0.02);
    EXPECT_LT(rig.AccelerateTo(15), 15);
    rig.Wait(10);
    EXPECT_GT(rig.Place().z, 40);
}

// Gives names such as Trailer_25ms_12km, unique for each combination.
std::string NameOf(const testing::TestParamInfo<Manoeuvre::ParamType>& info) {
    const auto& [figures, step_ms, km] = info.param;
    return fmt::format("{}_{}ms_{}km", figures.name, step_ms, km);
}

INSTANTIATE_TEST_SUITE_P(EveryRig, Manoeuvre,
                         testing::Combine(testing::ValuesIn(kRigs), testing::Values(20, 25, 30),
                                          testing::Values(0, 12)),
                         NameOf);

}  // namespace
}  // namespace fw
