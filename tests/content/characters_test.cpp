/*
 * Poses the figures by plain calculation, without an engine, and measures the result. One test
 * follows an ankle through a stride, the other bends the mesh of each outfit in the data file.
 */
#include <gtest/gtest.h>

#include "content/characters/body.h"
#include "content/characters/stances.h"
#include "engine/core/data_file.h"
#include "game/gameplay/on_foot/gait.h"

namespace fw {
namespace {

Vec3 LeftAnkle(const Stance& stance) { return SolveBones(stance)[kFootBone] * Vec3{-joint::kHipX, joint::kAnkleY, 0}; }

TEST(Characters, APlantedFootKeepsItsPlaceOnTheGround) {
    for (const double speed : {1.0, 1.4, Gait::kRunSpeed}) {
        // Adds the way the body has covered by this phase. A planted foot slides back under the
        // body just as fast, so the sum should stand still.
        const auto on_road = [&](double phase) {
            return LeftAnkle(Striding(phase, speed)) + kForward * (phase * StrideLength(speed));
        };
        EXPECT_LT(glm::distance(on_road(0.08), on_road(0.16)), 0.01) << speed;
        EXPECT_NEAR(on_road(0.12).y, joint::kAnkleY, 0.01) << speed;
    }
}

TEST(Characters, EveryOutfitStandsOnTheGroundAndBendsWithoutTearing) {
    constexpr double kLongestEdge = 0.6;
    for (const DataNode& entry : LoadData("characters.yaml")) {
        SCOPED_TRACE(entry.Key());
        const Body body = BuildBody(LoadOutfit(entry.Key()));
        MeshData posed = body.mesh;
        const auto point = [&](std::size_t i) { return Vec3(posed.vertices[posed.indices[i]].position); };
        // Gathers all four stances, so the lowest point of any must be at the ground and the
        // tallest near 1.82.
        Bounds bounds;
        for (const Stance& stance : {Standing(), Striding(0.35, Gait::kRunSpeed), Crouching(0, 0), Halting()}) {
            body.Bend(stance, posed);
            for (std::size_t i = 0; i < posed.indices.size(); i += 3) {
                // A corner left behind by its bone would stretch its triangle beyond this.
                ASSERT_LT(glm::distance(point(i), point(i + 1)), kLongestEdge);
                bounds.Include(point(i));
            }
        }
        EXPECT_NEAR(bounds.min.y, 0, 0.03);
        EXPECT_NEAR(bounds.max.y, 1.82, 0.08);
    }
}

}  // namespace
}  // namespace fw
