/*
 * Checks the built trucks as art: what the driver can see from the cab, where the lamps sit, which
 * parts exist and how the larger trucks relate to the smaller. Sight is tested by casting a line
 * from the interior camera against the triangles of each shown, opaque mesh and naming the nearest
 * one hit. Trucks are made unturned at the origin, so world x and z tell left from right and front
 * from rear.
 */
#include <set>

#include "app/app.h"
#include "content/vehicles/trucks/truck_blueprints.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/art.h"
#include "engine/scene/scene.h"
#include "game/cameras/vehicle_cameras.h"
#include "game/profile/level.h"
#include "game/vehicle/vehicle.h"

namespace fw {
namespace {

// How far along the ray it meets the front of the triangle.
std::optional<double> Meets(const Vec3& from, const Vec3& direction, const std::array<Vec3, 3>& corners) {
    const Vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    // Drops triangles seen from behind or edge on, which also keeps the next line from dividing by
    // zero.
    if (glm::dot(normal, direction) >= 0) return {};
    // Counted in lengths of the direction, not metres: SeenTowards passes target minus eyes, so 1
    // is the target itself.
    const double distance = glm::dot(normal, corners[0] - from) / glm::dot(normal, direction);
    for (int i = 0; i < 3; ++i) {
        const Vec3 edge = corners[(i + 1) % 3] - corners[i];
        // The point has to lie on the inner side of all three edges. One exactly on an edge counts
        // as a hit.
        if (glm::dot(normal, glm::cross(edge, from + direction * distance - corners[i])) < 0) return {};
    }
    // A plane behind the eyes gives a negative distance and is no hit.
    return distance > 0 ? std::optional(distance) : std::nullopt;
}

// The name of the first opaque thing on the line from the driver's eyes through `target`.
std::string SeenTowards(const Object& truck, const Vec3& target) {
    const Vec3 eyes = truck.Require("interiorCamera").Position();
    std::pair<double, std::string> nearest{INFINITY, "nothing"};
    for (const MeshRenderer* renderer : ShownRenderers(truck)) {
        // Blended materials such as window glass do not block the view.
        if (renderer->SharedMaterial()->IsBlended()) continue;
        const MeshData& mesh = renderer->mesh->Data();
        const auto corner = [&](std::size_t i) {
            return renderer->Owner().TransformPoint(mesh.vertices[mesh.indices[i]].position);
        };
        // Each three indices make a triangle. Pairs compare by distance first, so the minimum
        // keeps the nearest hit and its name, even one beyond the target.
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
            if (const auto distance = Meets(eyes, target - eyes, {corner(i), corner(i + 1), corner(i + 2)}))
                nearest = std::min(nearest, {*distance, renderer->Owner().name});
    }
    return nearest.second;
}

class TruckArt : public testing::Test {
protected:
    // The app is already constructed when this body runs, so an empty scene can be registered and
    // loaded, and a frame of no length run, before a test makes its truck.
    TruckArt() {
        The<Scenes>().Register("Yard", [](Scene&) {});
        The<Scenes>().Load("Yard");
        app_.engine.RunFrame(0);
    }

    static Object& Truck(int id) { return Instantiate(fmt::format("Trucks/truck{}", id)); }

private:
    App app_;
};

TEST_F(TruckArt, EveryDriverSeesTheRoadTheDialsTheMapAndBothMirrors) {
    for (const TruckFamily& family : TruckFamilies()) {
        SCOPED_TRACE(family.name);
        Object& truck = Truck(family.ids.front());
        // SeenTowards looks only at shown renderers, so the cab must be on and the outer body off,
        // as for a driver.
        truck.Require<VehicleCameras>().interiorMesh->SetActive(true);
        truck.Require<VehicleCameras>().exteriorMesh->SetActive(false);

        // Points on the road ahead, to both sides and up high: no opaque part may cross these
        // lines.
        for (const Vec3& outside : {Vec3{-0.6, 0, 24}, Vec3{-6, 0, 40}, Vec3{6, 0, 40}, Vec3{2, 6, 30}})
            EXPECT_EQ(SeenTowards(truck, outside), "nothing") << outside.x << ", " << outside.y;
        // The points lie 0.06 left, right and above the pivot, in the frame of the needle's
        // parent, which does not turn with the needle.
        for (const char* needle : {"kmh", "trm"})
            for (const Vec3& on_scale : {Vec3{0.06, 0, 0}, Vec3{0, 0.06, 0}, Vec3{-0.06, 0, 0}})
                EXPECT_EQ(SeenTowards(truck, truck.Require(needle).Parent()->TransformPoint(on_scale)), "gauges");
        constexpr Vec3 kOffTheSeam{0, 0.01, 0};  // between a plate's two triangles
        for (const char* glass : {"navi", "l_top_mirror", "r_top_mirror"})
            EXPECT_EQ(SeenTowards(truck, ShownBounds(truck.Require(glass)).Center() + kOffTheSeam), glass);
    }
}

TEST_F(TruckArt, EveryTruckHasItsLampsOnTheRightSidesAndAllThatTheShopSells) {
    for (int id = 0; id < Level::total_trucks; ++id) {
        SCOPED_TRACE(id);
        Object& truck = Truck(id);
        const Vehicle& vehicle = truck.Require<Vehicle>();
        for (const char* part :
             {"bullbar3", "topbar3", "led_pattern2", "antena", "beacon", "small_flag", "big_flag", "door_l"})
            EXPECT_NE(truck.Find(part), nullptr) << part;
        EXPECT_NE(The<Art>().Find<Material>(fmt::format("Skins/truck{}/paint14", id)), nullptr);

        // Sorts lamps into corners by the way they face and the side they are on. The set merges
        // several lamps at one corner and keeps the names in alphabetical order, which ElementsAre
        // relies on.
        const auto where = [](const Vehicle::Places& lamps) {
            std::set<std::string> corners;
            for (const Object* lamp : lamps)
                corners.insert(fmt::format("{} {}", lamp->Forward().z < -0.5 ? "rear" : "front",
                                           lamp->Position().x < 0 ? "left" : "right"));
            return corners;
        };
        EXPECT_THAT(where(vehicle.ref_blinkers_left), testing::ElementsAre("front left", "rear left"));
        EXPECT_THAT(where(vehicle.ref_blinkers_right), testing::ElementsAre("front right", "rear right"));
        EXPECT_THAT(where(vehicle.ref_low_beam), testing::ElementsAre("front left", "front right"));
        EXPECT_THAT(where(vehicle.ref_stop_lights), testing::ElementsAre("rear left", "rear right"));
    }
}

TEST_F(TruckArt, EachExtraAxleCostsMoreAndSharesTheCab) {
    const Object &two = Truck(0), &three = Truck(10), &four = Truck(16);
    EXPECT_EQ(four.Require<Vehicle>().ref_wheel_pivots_r.size(), 6u);
    EXPECT_LT(two.Require<Vehicle>().price, three.Require<Vehicle>().price);
    EXPECT_LT(three.Require<Vehicle>().price_coins, four.Require<Vehicle>().price_coins);
    // Compares the mesh pointers, so both trucks must share one mesh, not merely have equal ones.
    EXPECT_EQ(two.Require<MeshRenderer>("parts").mesh, four.Require<MeshRenderer>("parts").mesh);
}

}  // namespace
}  // namespace fw
